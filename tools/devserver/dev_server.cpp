/*
 * Plays one development table over a local TCP port against a connecting client. Each connection
 * gets an id and a frame assembler, and its bytes are cut into frames that Handle routes. Login
 * and reconnect are taken from any socket; game messages count only from the seated socket while a
 * table exists. Login replaces any table with a new Table whose delayed tasks run on a separate
 * context QObject, so dropping the table also cancels its pending tasks. Every outgoing frame is
 * stamped with the current token, and every line goes to the log, with lines starting "fault"
 * counted.
 */
#include "dev_server.h"

#include <QTimer>

#include "shared/frame_bytes.h"
#include "shared/messages.h"

using namespace shared;
using devserver::kClientSeat;
using devserver::Table;

DevServer::DevServer(QTextStream& log, devserver::TableOptions options)
    : m_log(log), m_options(std::move(options)), m_random(m_options.seed) {
  connect(&m_server, &QTcpServer::newConnection, this, &DevServer::Accept);
}

DevServer::~DevServer() { DropTable(); }

// Listens on the loopback address only.
bool DevServer::Listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }

void DevServer::Accept() {
  // Drains every pending connection in a single newConnection signal.
  while (QTcpSocket* socket = m_server.nextPendingConnection()) {
    const int id = m_nextId++;
    m_clients.emplace(socket, Client{id, {}});
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Note("client " + std::to_string(id) + " connected");
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, id] {
      Note("client " + std::to_string(id) + " left");
      // The table stays: the client may come back with a reconnect.
      if (m_seated == socket) m_seated = nullptr;
      m_clients.erase(socket);
      // Deletion is deferred because this runs inside the socket's own signal.
      socket->deleteLater();
    });
  }
}

void DevServer::Read(QTcpSocket* socket) {
  auto it = m_clients.find(socket);
  if (it == m_clients.end()) return;
  // Feed may call the handler for zero or more frames; a partial frame waits in the assembler for
  // more bytes.
  const QByteArray bytes = socket->readAll();
  it->second.assembler.Feed(reinterpret_cast<const uint8_t*>(bytes.constData()),
                            static_cast<size_t>(bytes.size()),
                            [&](const MessageFrame& f) { Handle(socket, it->second, f); });
}

void DevServer::Handle(QTcpSocket* socket, Client& client, const MessageFrame& frame) {
  Note("client " + std::to_string(client.id) + ": " + DescribeFrame(frame));
  // Login and reconnect are accepted even from a socket that is already seated.
  if (frame.MsgNo() == MsgLogin) return Login(socket, frame);
  if (frame.MsgNo() == MsgReconnect) return Reconnect(socket, frame);
  if (frame.MsgNo() == MsgKeepAlive) return;  // still at the table; nothing to answer
  if (socket != m_seated || !m_table) {
    // A leave before the seat is known, or after the table closed, is harmless.
    if (frame.MsgNo() == MsgReady && frame[wire::ready::kAction] == wire::ready::kActionLeave) return;
    return Note("fault: message " + std::to_string(frame.MsgNo()) + " from a client without a seat");
  }
  HandleSeated(frame);
}

void DevServer::HandleSeated(const MessageFrame& frame) {
  // Bids and plays must carry the seat bit of the client's seat; chat and ready do not check it.
  const bool ownSeat = frame.SeatBit() == Table::SeatBit(kClientSeat);
  switch (frame.MsgNo()) {
    case MsgBid:
      if (!ownSeat) return Note("fault: a bid with seat bit " + std::to_string(frame.SeatBit()));
      return m_table->ClientBid(frame);
    case MsgPlay:
      if (!ownSeat) return Note("fault: a play with seat bit " + std::to_string(frame.SeatBit()));
      return m_table->ClientPlay(frame);
    case MsgReady:
      if (frame[wire::ready::kAction] == wire::ready::kActionReady) return m_table->ClientReady();
      if (frame[wire::ready::kAction] == wire::ready::kActionLeave) {
        Note("the client leaves the table");
        // m_seated stays set, but with no table its later messages take the fault path in Handle.
        return DropTable();
      }
      return Note("fault: ready action " + std::to_string(frame[wire::ready::kAction]));
    case MsgChat:
      return m_table->ClientChat(frame);
    case MsgItemNotice:
    case MsgItemCommand:
    case MsgItemPrize:
      return;  // the item plug-in's traffic has no server here
    default:
      return Note("fault: unknown message " + std::to_string(frame.MsgNo()));
  }
}

void DevServer::Login(QTcpSocket* socket, const MessageFrame& frame) {
  // The old table and its timers go first, so none of its tasks can fire once the new table
  // exists.
  DropTable();
  m_seated = socket;
  // m_random() % 0xFFFF lies in 0..65534, so the token is 1..65535 and never 0.
  m_token = static_cast<uint16_t>(1 + m_random() % 0xFFFF);
  m_tableContext = std::make_unique<QObject>();
  QObject* context = m_tableContext.get();
  m_table = std::make_unique<Table>(
      m_options,
      [context](int delayMs, std::function<void()> task) {
        // The task runs from the event loop after delayMs and is discarded if the context is
        // destroyed first.
        QTimer::singleShot(delayMs, context, std::move(task));
      },
      [this](int seat, const MessageFrame& f) {
        // Frames for other seats are dropped. Frames for the client or every seat go to whichever
        // socket is seated at send time, and nowhere when none is.
        if ((seat == devserver::kEverySeat || seat == kClientSeat) && m_seated) Send(m_seated, f);
      },
      [this](const std::string& line) { Note(line); });
  // The login reply is written before SeatClient, so it precedes any frame the table sends while
  // seating.
  Send(socket, BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = m_options.turnSeconds}));
  m_table->SeatClient(frame.Text(wire::login::kAccount, wire::login::kAccountWidth));
}

void DevServer::Reconnect(QTcpSocket* socket, const MessageFrame& frame) {
  // A reconnect needs a live table, the token of the last login and the table's session id.
  // Anything else gets a reply of 0.
  const bool known = m_table && frame.Token() == m_token && frame.SessionId() == m_table->SessionId();
  if (!known) {
    Note("fault: a reconnect with a token or session id this server did not give");
    return Send(socket, BuildReconnectReply(0));
  }
  // A previously seated socket loses its seat; its further game messages are noted as faults.
  m_seated = socket;
  Note("the client reconnects");
  Send(socket, BuildReconnectReply(wire::reconnect_reply::kReconnected));
}

void DevServer::DropTable() {
  m_table.reset();
  m_tableContext.reset();  // its pending pauses go with it
}

void DevServer::Send(QTcpSocket* socket, MessageFrame frame) {
  // Every frame, answers to rejected reconnects included, carries the current token at
  // kTokenOffset.
  frame.SetU16LE(kTokenOffset, m_token);
  socket->write(FrameBytes(frame));
  Note("to client " + std::to_string(m_clients[socket].id) + ": " + DescribeFrame(frame));
}

void DevServer::Note(const std::string& line) {
  // m_faults counts every logged fault, and each line starting "all " reports the running total.
  if (line.starts_with("fault")) ++m_faults;
  m_log << QString::fromStdString(line);
  if (line.starts_with("all ")) m_log << "; faults of the client: " << m_faults;
  m_log << Qt::endl;
}
