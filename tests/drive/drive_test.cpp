// The real application driven from outside: one process per test, offscreen,
// on a profile written beforehand.
#include "driven_app.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <iostream>
#include <memory>

namespace tirvanel::test {
namespace {

// Both go to the application as --size and come back as the bounds for item rectangles and the
// exact pixel size of the screenshot.
constexpr int kWidth = 420;
constexpr int kHeight = 860;

std::string text(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Answers are compared as whole objects, so one with an extra field beside "ok" does not match.
QJsonObject ok() {
    return QJsonObject{{u"ok"_qs, true}};
}

QJsonObject error(const QString& message) {
    return QJsonObject{{u"error"_qs, message}};
}

// Each test gets a fresh profile folder and process. Members are destroyed in reverse order, so
// app_ ends its process before profile_ deletes the folder under it.
class DriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(profile_.isValid());
        // What an earlier run left: the INI file keeps no types.
        QFile ini(profile_.filePath(u"tirvanel.ini"_qs));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Once C++ has unescaped the literal, the file holds driveList="[\"a\",\"b\"]". The first
        // test expects prefs to answer with typed values: 42 as a number, true as a boolean and
        // this list as an array.
        ini.write(
            "[General]\nlang=en\ndriveNumber=42\ndriveFlag=true\n"
            "driveList=\"[\\\"a\\\",\\\"b\\\"]\"\n");
        // Closing flushes the buffered text, so the process started next finds the whole file.
        ini.close();
        app_ = std::make_unique<DrivenApp>(
            QStringList{u"--profile"_qs, profile_.path(), u"--reduce-motion"_qs, u"--size"_qs,
                        u"%1x%2"_qs.arg(kWidth).arg(kHeight), u"--seed"_qs, u"7"_qs, u"--route"_qs,
                        u"/kit"_qs});
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use app_
        // without checking it.
        ASSERT_TRUE(app_->started()) << app_->startError().toStdString();
    }

    void TearDown() override {
        // TearDown also runs after a failed SetUp, when app_ may still be null.
        if (HasFailure() && app_) {
            std::cerr << "stderr of the application:\n" << app_->errorOutput().toStdString();
        }
    }

    QJsonObject send(const char* line) { return app_->send(QByteArray(line)); }

    // After the last command: one answer line per command sent, nothing more.
    void expectOneLinePerCommand() {
        // sent() grows with each write but answers() only with each line read, so a command left
        // without an answer makes the two differ.
        EXPECT_EQ(app_->answers().size(), app_->sent());
        for (const QByteArray& answer : app_->answers()) {
            EXPECT_TRUE(answer.endsWith('\n'));
            EXPECT_EQ(answer.count('\n'), 1) << answer.toStdString();
        }
        // This reads what is left on standard output, so call it once the process has ended;
        // earlier, late output could be missed.
        EXPECT_EQ(app_->unreadOutput(), QByteArray());
    }

    QTemporaryDir profile_;
    std::unique_ptr<DrivenApp> app_;
};

// Copies the first match into *found, because toObject() returns a temporary that no pointer could
// outlive. Without a match it returns null and leaves *found as it was.
const QJsonObject* findItem(const QJsonArray& items, const QString& key, QJsonObject* found) {
    for (const QJsonValue& value : items) {
        if (value.toObject().value(u"key"_qs).toString() == key) {
            *found = value.toObject();
            return found;
        }
    }
    return nullptr;
}

TEST_F(DriveTest, AnswersEachCommandOnOneLineAndGoesOnAfterErrors) {
    const QJsonObject listed = send("items");
    ASSERT_TRUE(listed.value(u"items"_qs).isArray()) << text(listed);
    const QJsonArray items = listed.value(u"items"_qs).toArray();
    ASSERT_FALSE(items.isEmpty());
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        EXPECT_FALSE(item.value(u"key"_qs).toString().isEmpty()) << text(item);
        EXPECT_TRUE(item.value(u"text"_qs).isString()) << text(item);
        EXPECT_TRUE(item.value(u"enabled"_qs).isBool()) << text(item);
        EXPECT_TRUE(item.value(u"checked"_qs).isNull() || item.value(u"checked"_qs).isBool());
        for (const QString& field : {u"x"_qs, u"y"_qs, u"w"_qs, u"h"_qs}) {
            EXPECT_TRUE(item.value(field).isDouble()) << text(item);
        }
        // Listed items meet the window.
        EXPECT_LE(item.value(u"x"_qs).toDouble(), kWidth) << text(item);
        EXPECT_LE(item.value(u"y"_qs).toDouble(), kHeight) << text(item);
        // Touching an edge is enough: an item at x = -30 with w = 30 sums to 0 and passes.
        EXPECT_GE(item.value(u"x"_qs).toDouble() + item.value(u"w"_qs).toDouble(), 0);
        EXPECT_GE(item.value(u"y"_qs).toDouble() + item.value(u"h"_qs).toDouble(), 0);
    }
    QJsonObject gold;
    ASSERT_NE(findItem(items, u"kit-gold"_qs, &gold), nullptr);
    EXPECT_GT(gold.value(u"w"_qs).toDouble(), 0);
    EXPECT_GT(gold.value(u"h"_qs).toDouble(), 0);
    EXPECT_TRUE(gold.value(u"enabled"_qs).toBool());
    QJsonObject tapped;
    // Absent before the tap, so the wait below can only succeed through something that happened
    // afterwards.
    EXPECT_EQ(findItem(items, u"kit-gold-tapped"_qs, &tapped), nullptr);

    EXPECT_EQ(send("tap kit-gold"), ok());
    EXPECT_EQ(send("wait kit-gold-tapped"), ok());
    EXPECT_EQ(send("longpress kit-gold"), ok());
    EXPECT_EQ(send("type shalom aleichem"), ok());
    EXPECT_EQ(send("settle"), ok());

    const QString picture = profile_.filePath(u"shot.png"_qs);
    // The path is known only at run time, so this goes to app_ directly; the picture lies in the
    // profile folder and is deleted with it.
    EXPECT_EQ(app_->send("shot " + picture.toUtf8()), ok());
    const QImage image(picture);
    // A missing or unreadable picture loads as a null image of size 0x0, so this also checks that
    // the file was written.
    EXPECT_EQ(image.size(), QSize(kWidth, kHeight));

    const QJsonObject prefs = send("prefs");
    const QJsonObject values = prefs.value(u"prefs"_qs).toObject();
    EXPECT_EQ(values.value(u"lang"_qs), QJsonValue(u"en"_qs)) << text(prefs);
    // QJsonValue compares types too: the string "42" would not equal the number 42.
    EXPECT_EQ(values.value(u"driveNumber"_qs), QJsonValue(42)) << text(prefs);
    EXPECT_EQ(values.value(u"driveFlag"_qs), QJsonValue(true)) << text(prefs);
    EXPECT_EQ(values.value(u"driveList"_qs), QJsonValue(QJsonArray{u"a"_qs, u"b"_qs}))
        << text(prefs);

    EXPECT_EQ(send("key Escape"), ok());
    // The error repeats the whole line, not just its first word.
    EXPECT_EQ(send("frobnicate now"), error(u"unknown command: frobnicate now"_qs));
    EXPECT_EQ(send("tap no-such-key"), error(u"no visible item: no-such-key"_qs));
    // Even an empty line gets an answer, which keeps the count of lines equal to the count of
    // commands.
    EXPECT_EQ(send(""), error(u"empty command"_qs));
    EXPECT_FALSE(send("items").value(u"items"_qs).toArray().isEmpty());

    EXPECT_EQ(send("quit"), ok());
    // The exit status and code mean something only once the process has finished.
    ASSERT_TRUE(app_->waitForExit());
    EXPECT_EQ(app_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app_->exitCode(), 0);
    expectOneLinePerCommand();
}

TEST_F(DriveTest, TheEndOfInputEndsTheRunWithZero) {
    // An answered command shows that the application is up and reading before its input is closed.
    EXPECT_EQ(send("settle"), ok());
    ASSERT_TRUE(app_->closeInputAndWait());
    EXPECT_EQ(app_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app_->exitCode(), 0);
    expectOneLinePerCommand();
}

// A route and the Escape shortcut, as the learner's keyboard gives it.
TEST_F(DriveTest, RoutesAndGoesBackWithEscape) {
    EXPECT_EQ(send("route /settings"), ok());
    EXPECT_EQ(send("wait page-settings"), ok());
    EXPECT_EQ(send("key Escape"), ok());
    EXPECT_EQ(send("wait home"), ok());
    // With a limit of 0 ms the page must already be gone when home is there.
    EXPECT_EQ(send("gone page-settings 0"), ok());
}

struct CommandCase {
    const char* line;
    QJsonObject answer;
};

TEST_F(DriveTest, AnswersBadArgumentsWithAClearError) {
    // Appended to the command's name, as in "wait takes KEY [MS], ...", since wait and gone share
    // this message.
    const QString takesKey = u" takes KEY [MS], MS a whole number of milliseconds"_qs;
    // Some rows mark limits: gone succeeds for a key that never existed, February 30 has the right
    // form but is no date, and ITEMS shows that command names are case-sensitive.
    const CommandCase cases[] = {
        {"wait no-such-key 50", error(u"timeout"_qs)},
        {"gone no-such-key", ok()},
        {"wait", error(u"wait"_qs + takesKey)},
        {"gone home soon", error(u"gone"_qs + takesKey)},
        {"wait home -1", error(u"wait"_qs + takesKey)},
        {"tap", error(u"tap needs a key"_qs)},
        {"longpress no-such-key", error(u"no visible item: no-such-key"_qs)},
        {"key", error(u"key needs a key name, e.g. Return"_qs)},
        {"key NoSuchKey", error(u"unknown key: NoSuchKey"_qs)},
        {"type", error(u"type needs text"_qs)},
        {"route settings", error(u"route takes a path that starts with /"_qs)},
        {"now 2025-02-30T10:00:00", error(u"now takes a local time as YYYY-MM-DDTHH:MM:SS"_qs)},
        {"now 2025-06-13T12:00:00", ok()},
        {"shot", error(u"shot needs a file"_qs)},
        {"shot /no-such-folder/x.png",
         error(u"cannot save the picture to /no-such-folder/x.png"_qs)},
        {"items please", error(u"items takes no argument"_qs)},
        {"ITEMS", error(u"unknown command: ITEMS"_qs)},
    };
    // One process answers all rows in order, so a bad command must leave it able to answer the
    // next.
    for (const CommandCase& c : cases) {
        EXPECT_EQ(send(c.line), c.answer) << c.line;
    }
    EXPECT_EQ(send("quit"), ok());
    ASSERT_TRUE(app_->waitForExit());
    EXPECT_EQ(app_->exitCode(), 0);
    expectOneLinePerCommand();
}

}  // namespace
}  // namespace tirvanel::test
