#pragma once
// One download at a time into memory, for LoadAnimatedGIF_Remote: a size cap,
// and an error status (a failed transfer, or an HTTP status of 400 or more)
// cancels it and reports a failure.
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace anigif {

class RemoteGifDownload : public QObject {
  Q_OBJECT

 public:
  explicit RemoteGifDownload(QObject* parent = nullptr);
  ~RemoteGifDownload() override;

  // Starts downloading; a download still running is dropped without a word.
  // False when no request can be made for the address: only http and https
  // addresses are taken.
  bool Start(const QUrl& url, qint64 maxBytes);
  void Cancel();
  bool Running() const { return m_reply != nullptr; }

  std::function<void(const QByteArray& data)> Completed;
  std::function<void()> Failed;

 private:
  void OnProgress(qint64 received, qint64 total);
  void OnFinished();
  void Fail();

  QNetworkAccessManager* m_manager = nullptr;  // made on first use
  QPointer<QNetworkReply> m_reply;
  qint64 m_maxBytes = 0;
};

}  // namespace anigif
