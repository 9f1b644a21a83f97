/*
 * Downloads one GIF into memory with Qt networking. Start cancels any earlier reply, checks the
 * address and wires the reply's progress and finish signals. OnProgress aborts early on the size
 * cap or an HTTP error, and OnFinished reports Completed or Failed. m_reply is cleared before a
 * reply is released, so later signals from it find nothing to do.
 */
#include "anigif/remote_gif_download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/guard.h"
#include "platform/web_address.h"

namespace anigif {

namespace {
// A transfer that stalls this long is aborted by Qt and ends as an error in OnFinished.
constexpr int kTransferTimeoutMs = 30000;
}

RemoteGifDownload::RemoteGifDownload(QObject* parent) : QObject(parent) {}

RemoteGifDownload::~RemoteGifDownload() { Cancel(); }

bool RemoteGifDownload::Start(const QUrl& url, qint64 maxBytes) {
  Cancel();
  // The address may come from a server: only the web, never a local file or
  // one of the program's own resources.
  if (!platform::IsWebAddress(url)) return false;
  // The manager is parented to this object and goes with it.
  if (!m_manager) m_manager = new QNetworkAccessManager(this);
  m_maxBytes = maxBytes;
  QNetworkRequest request(url);
  request.setTransferTimeout(kTransferTimeoutMs);
  m_reply = m_manager->get(request);
  connect(m_reply, &QNetworkReply::downloadProgress, this, &RemoteGifDownload::OnProgress);
  connect(m_reply, &QNetworkReply::finished, this, &RemoteGifDownload::OnFinished);
  return true;
}

void RemoteGifDownload::Cancel() {
  if (!m_reply) return;
  QNetworkReply* reply = m_reply;
  m_reply = nullptr;
  // Disconnecting first keeps the finished signal that abort emits from reaching OnFinished and
  // reporting a cancel as a failure.
  reply->disconnect(this);
  reply->abort();
  // deleteLater, because Cancel can run inside one of this reply's own signals (OnProgress, Fail).
  reply->deleteLater();
}

void RemoteGifDownload::OnProgress(qint64 received, qint64 total) {
  const bool httpError =
      m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
  // total is -1 while the size is unknown, so then only received counts against the cap.
  if (received > m_maxBytes || total > m_maxBytes || httpError) Fail();
}

void RemoteGifDownload::OnFinished() {
  if (!m_reply) return;
  QNetworkReply* reply = m_reply;
  m_reply = nullptr;
  reply->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status >= 400) {
    platform::RunGuarded("RemoteLoadFailure", [&] {
      if (Failed) Failed();
    });
    return;
  }
  const QByteArray data = reply->readAll();
  // The cap is checked again on the complete data.
  if (data.size() > m_maxBytes) {
    platform::RunGuarded("RemoteLoadFailure", [&] {
      if (Failed) Failed();
    });
    return;
  }
  platform::RunGuarded("download complete", [&] {
    if (Completed) Completed(data);
  });
}

void RemoteGifDownload::Fail() {
  Cancel();
  platform::RunGuarded("RemoteLoadFailure", [&] {
    if (Failed) Failed();
  });
}

}  // namespace anigif
