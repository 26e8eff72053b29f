// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/shared_store.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "records/postgres_options.h"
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
