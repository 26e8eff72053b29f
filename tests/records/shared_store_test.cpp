// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/shared_store.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "records/postgres_options.h"
#include "records/record_reader.h"
#include "records/samples.h"
#include "records/shared_sender.h"
#include "records/whole_record.h"
#include "support/private_postgres.h"
#include "support/temporary_files.h"

namespace vexa {
namespace {

using test::SampleRows;
using test::With;
using Context = RecordContext;
using Mode = RecordStore::Mode;

TEST(PostgresOptions, TakesWhatItsToolsTakeButNoPassword) {
  struct Case {
    const char* connection;
    const char* options;  ///< null: refused
  };
  const Case cases[] = {
      {"quality", "service='quality' "},
      {"service=quality sslmode=verify-full", "service=quality sslmode=verify-full"},
      {"postgresql://", ""},
      {"postgresql://host/records", "host='host' dbname='records' "},
      {"postgres://me@h1:5433,[::1]/?sslmode=require",
       "host='h1,::1' port='5433,' user='me' sslmode='require' "},
      {"postgresql:///d%20b?host=%2Ftmp%2Fo%27x", "dbname='d b' host='/tmp/o\\'x' "},
      {"postgresql://me:secret@host/records", nullptr},
      {"postgresql://host/records?password=secret", nullptr},
      {"service=quality password = secret", nullptr},
      {"postgresql://host/records?sslmode", nullptr},
      {"a;b", nullptr},
      {" ", nullptr},
  };
  for (const Case& item : cases) {
    const std::optional<QString> options = PostgresOptions(QString::fromUtf8(item.connection));
    ASSERT_EQ(options.has_value(), item.options != nullptr) << item.connection;
    if (options) {
      EXPECT_TRUE(options->startsWith(QLatin1String("connect_timeout=")));
      EXPECT_EQ(options->section(u' ', 2), QLatin1String(item.options)) << item.connection;
    }
  }
}

class Shared : public testing::Test {
 protected:
  void SetUp() override {
    if (!server.IsInstalled()) {
      GTEST_SKIP() << "PostgreSQL is not installed; scripts/setup --dev installs it";
    }
    server.Create();
    ASSERT_EQ(shared.Open(server.Uri()), StoreFault::kNone);
  }

  static void Fill(RecordStore& store, const char* station, unsigned from, unsigned to) {
    QList<Row> rows;
    for (unsigned seed = from; seed < to; ++seed) {
      rows << SampleRows(seed, With<Context>(&Context::station, station, &Context::lot, "L"));
    }
    ASSERT_TRUE(store.Append(rows));
  }

  [[nodiscard]] SharedStatus Send(const RecordStore& store) const {
    return shared.Send(store, [](const SharedStatus&) { return true; });
  }

  test::PrivatePostgres server;
  test::TemporaryFiles files;
  SharedStore shared;
};

TEST_F(Shared, HoldsTheRowsOfAllStationsOnce) {
  RecordStore one;
  RecordStore two;
  ASSERT_EQ(one.Open(files.Path("one.db"), Mode::kWrite), StoreFault::kNone);
  ASSERT_EQ(two.Open(files.Path("two.db"), Mode::kWrite), StoreFault::kNone);
  Fill(one, "一号", 0, 70);
  Fill(two, "2", 100, 103);
  EventRecord event;  // a row without counts
  event.station = QStringLiteral("2");
  event.type = QStringLiteral("release");
  event.time = QDateTime::fromSecsSinceEpoch(1763000000);
  ASSERT_TRUE(two.Append({ToRow(event)}));
  EXPECT_EQ(Send(one), (SharedStatus{one.Head().value.number, 0, StoreFault::kNone}));
  EXPECT_EQ(Send(two), (SharedStatus{two.Head().value.number, 0, StoreFault::kNone}));
  EXPECT_EQ(Send(one), SharedStatus()) << "nothing is sent twice";
  Fill(two, "2 neu", 103, 104);  // the station got another name
  EXPECT_EQ(Send(two).sent, 4);

  RecordQuery query;
  query.samplePart = QStringLiteral("ｽﾞ-10");
  const Answer<QList<RecordSummary>> found = shared.Search(query);
  ASSERT_EQ(found.value.size(), 5) << "10 and 100 to 103";
  const QString id = found.value.first().id;
  EXPECT_EQ(shared.Find(id).value.row, two.Find(id).value.row) << "bit for bit";
  EXPECT_EQ(shared.Find(id).value.hash, two.Find(id).value.hash);
  EXPECT_EQ(RecordJson(LoadRecord(shared, id).value), RecordJson(LoadRecord(two, id).value));

  // A third store that takes the name of the first.
  RecordStore other;
  ASSERT_EQ(other.Open(files.Path("other.db"), Mode::kWrite), StoreFault::kNone);
  Fill(other, "一号", 200, 203);
  EXPECT_EQ(Send(other).fault, StoreFault::kOtherStore);

  SqlSession hand;
  ASSERT_EQ(hand.Open(QStringLiteral("QPSQL"), {}, *PostgresOptions(server.Uri())),
            StoreFault::kNone);
  for (const char* statement :
       {"UPDATE record_row SET hash = ''", "DELETE FROM record_row", "TRUNCATE record_row"}) {
    EXPECT_EQ(hand.Run(QLatin1String(statement)), StoreFault::kRefused) << statement;
  }
}

/// A server that takes connections and says nothing, as one whose packets are swallowed.
class SilentServer {
 public:
  SilentServer() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* where = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(::bind(socket_, where, size), 0);
    EXPECT_EQ(::listen(socket_, 5), 0);
    EXPECT_EQ(::getsockname(socket_, where, &size), 0);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(socket_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  [[nodiscard]] QString Connection() const {
    return QStringLiteral("host=127.0.0.1 port=%1 user=vexa").arg(port_);
  }
  /// Waits until somebody has connected.
  void Accept() const {
    pollfd file{socket_, POLLIN, 0};
    EXPECT_EQ(::poll(&file, 1, 10000), 1);
  }

 private:
  int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port_ = 0;
};

TEST(BackgroundThreads, LeaveAServerThatNeverAnswers) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "what is left behind on purpose counts as a leak here";
#endif
  const test::TemporaryFiles files;
  RecordStore local;
  ASSERT_EQ(local.Open(files.Path("records.db"), Mode::kWrite), StoreFault::kNone);
  ASSERT_TRUE(local.Append(SampleRows(1)));
  QElapsedTimer going;
  {
    const SilentServer servers[2];
    const SharedSender sender(files.Path("records.db"), servers[0].Connection());
    RecordReader reader(files.Path("records.db"), servers[1].Connection());
    reader.Search(RecordPlace::kShared, {}, reader, [](const auto& /*found*/) {});
    for (const SilentServer& server : servers) {
      server.Accept();
    }
    going.start();
  }
  EXPECT_LT(going.elapsed(), 1500);
  for (int i = 0; i < 200 && BackgroundThread::AnyLeft(); ++i) {
    QThread::msleep(50);
  }
  EXPECT_FALSE(BackgroundThread::AnyLeft()) << "the server has gone, too";
}

TEST_F(Shared, SenderGoesOnAfterTheServerWasAway) {
  RecordStore local;
  ASSERT_EQ(local.Open(files.Path("records.db"), Mode::kWrite), StoreFault::kNone);
  Fill(local, "1", 0, 300);
  SharedStatus last;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
  std::function<bool()> reached;
  SharedSender sender(files.Path("records.db"), server.Uri());
  QObject::connect(&sender, &SharedSender::StatusChanged, &loop, [&](const SharedStatus& status) {
    last = status;
    if (reached()) {
      loop.exit(0);
    }
  });
  const auto waitFor = [&](std::function<bool()> condition) {
    reached = std::move(condition);
    deadline.start(30000);
    return loop.exec() == 0;
  };
  ASSERT_TRUE(waitFor([&last] { return last.sent > 0; }));
  server.Stop();  // as a crash ends it, in the middle
  sender.Wake();
  ASSERT_TRUE(waitFor([&last] { return last.fault == StoreFault::kUnreachable; }));
  Fill(local, "1", 300, 301);
  sender.Wake();
  EXPECT_TRUE(waitFor([&last] { return last.waiting > 0; }));
  server.Start();
  ASSERT_TRUE(waitFor([&last] { return last.fault == StoreFault::kNone && last.waiting == 0; }));
  ASSERT_EQ(shared.Open(server.Uri()), StoreFault::kNone);
  EXPECT_EQ(Send(local), SharedStatus());
  RecordQuery query;
  query.limit = 1000;
  EXPECT_EQ(shared.Search(query).value.size(), 301);
}

}  // namespace
}  // namespace vexa
