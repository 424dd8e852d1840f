#include "app/share/sharer.h"
#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "catalogue_test_bundle.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace tirvanel::test {
namespace {

const QByteArray kPng = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x');
const QString kText = u"סיימתי את קטע 2 בטירוונל ⭐⭐"_qs;

// How a path stands inside a message: isolated left to right.
QString isolated(const QString& path) {
    return u'\u2066' + path + u'\u2069';
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sharer over a real context (Hebrew, the default language), a clean
// clipboard and a folder of its own; it says what it did through `told`.
class SharerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        AppContext::Fixed fixed;
        fixed.bundle = catalogueBundle();
        fixed.prefs = std::make_unique<MemoryPreferenceStore>();
        context = std::make_unique<AppContext>(std::move(fixed));
        sharer = std::make_unique<Sharer>(context.get());
        sharer->setSavePath({});
        QGuiApplication::clipboard()->setText(u"before"_qs);
    }

    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    QString lastTold(const QSignalSpy& spy) const {
        return spy.isEmpty() ? QString() : spy.last().at(0).toString();
    }

    const S he;
    QTemporaryDir folder;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Sharer> sharer;
};

TEST_F(SharerTest, GivenPathGetsTheImageAndTheClipboardTheText) {
    const QString path = folder.filePath(u"shot.png"_qs);
    sharer->setSavePath(path);
    QSignalSpy told(sharer.get(), &Sharer::told);
    QSignalSpy asked(sharer.get(), &Sharer::chooseFile);

    sharer->share(kText, kPng);

    EXPECT_EQ(contentsOf(path), kPng);
    EXPECT_EQ(clipboard(), kText);
    EXPECT_EQ(asked.count(), 0);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(lastTold(told), he.savedImage(isolated(path)));
    EXPECT_TRUE(lastTold(told).contains(path));
    EXPECT_FALSE(sharer->waiting());
}

// A path that cannot be written (its parent is a regular file, which stops
// root too): no file, but the text is shared and the learner is told so.
TEST_F(SharerTest, ImageThatCannotBeSavedFallsBackToTheText) {
    const QString blocker = folder.filePath(u"not-a-folder"_qs);
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + u"/tirvanel.png"_qs;
    sharer->setSavePath(path);
    QSignalSpy told(sharer.get(), &Sharer::told);

    sharer->share(kText, kPng);

    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(clipboard(), kText);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(lastTold(told), he.shareFailed());
}

// No image (its rendering failed, or a text-only share): the clipboard
// alone, and no dialog even when no path is set.
TEST_F(SharerTest, WithoutImageOnlyTheTextIsShared) {
    QSignalSpy told(sharer.get(), &Sharer::told);
    QSignalSpy asked(sharer.get(), &Sharer::chooseFile);

    sharer->share(kText, {});
    EXPECT_EQ(clipboard(), kText);
    sharer->shareText(u"just text"_qs);
    EXPECT_EQ(clipboard(), u"just text");

    EXPECT_EQ(asked.count(), 0);
    ASSERT_EQ(told.count(), 2);
    EXPECT_EQ(told.at(0).at(0).toString(), he.sharedText());
    EXPECT_EQ(told.at(1).at(0).toString(), he.sharedText());
}

// Without a given path the learner chooses: the dialog opens in the
// pictures folder on "tirvanel.png", nothing happens until it answers, and
// a second share meanwhile is ignored.
TEST_F(SharerTest, DialogChoosesWhereTheImageGoes) {
    QSignalSpy told(sharer.get(), &Sharer::told);
    QSignalSpy asked(sharer.get(), &Sharer::chooseFile);

    sharer->share(kText, kPng);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toUrl(), Sharer::picturesFolder());
    EXPECT_EQ(asked.at(0).at(1).toString(), u"tirvanel.png");
    EXPECT_TRUE(sharer->waiting());
    EXPECT_EQ(clipboard(), u"before");
    EXPECT_EQ(told.count(), 0);

    sharer->share(u"another"_qs, kPng);
    EXPECT_EQ(asked.count(), 1);

    const QString path = folder.filePath(u"chosen.png"_qs);
    sharer->saveChosen(QUrl::fromLocalFile(path));
    EXPECT_EQ(contentsOf(path), kPng);
    EXPECT_EQ(clipboard(), kText);
    EXPECT_FALSE(sharer->waiting());
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(lastTold(told), he.savedImage(isolated(path)));
}

// An existing file is replaced only after a yes; a no goes back to the
// dialog in that file's folder and leaves the file as it was.
TEST_F(SharerTest, ExistingFileIsReplacedOnlyAfterAskingTheLearner) {
    const QString path = folder.filePath(u"tirvanel.png"_qs);
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old picture");
    existing.close();
    QSignalSpy told(sharer.get(), &Sharer::told);
    QSignalSpy asked(sharer.get(), &Sharer::chooseFile);
    QSignalSpy confirm(sharer.get(), &Sharer::confirmReplace);

    sharer->share(kText, kPng);
    sharer->saveChosen(QUrl::fromLocalFile(path));
    ASSERT_EQ(confirm.count(), 1);
    EXPECT_TRUE(confirm.at(0).at(0).toString().contains(u"tirvanel.png"));
    EXPECT_EQ(contentsOf(path), "old picture");

    sharer->replaceAnswered(false);
    EXPECT_EQ(contentsOf(path), "old picture");
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked.at(1).at(0).toUrl(), QUrl::fromLocalFile(folder.path()));
    EXPECT_TRUE(sharer->waiting());
    EXPECT_EQ(told.count(), 0);

    sharer->saveChosen(QUrl::fromLocalFile(path));
    ASSERT_EQ(confirm.count(), 2);
    sharer->replaceAnswered(true);
    EXPECT_EQ(contentsOf(path), kPng);
    EXPECT_EQ(clipboard(), kText);
    EXPECT_EQ(lastTold(told), he.savedImage(isolated(path)));
    EXPECT_FALSE(sharer->waiting());
}

// A cancelled dialog saves nothing; the text still goes on the clipboard.
TEST_F(SharerTest, DeclinedDialogSharesTheTextAlone) {
    QSignalSpy told(sharer.get(), &Sharer::told);
    sharer->share(kText, kPng);
    sharer->saveDeclined();

    EXPECT_FALSE(sharer->waiting());
    EXPECT_EQ(clipboard(), kText);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(lastTold(told), he.sharedText());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The environment names the path for scripted runs.
TEST(SharerEnvironment, SavePathComesFromTheEnvironment) {
    qputenv(Sharer::kSavePathVariable, "/tmp/from-env.png");
    const Sharer sharer;
    qunsetenv(Sharer::kSavePathVariable);
    EXPECT_EQ(sharer.savePath(), u"/tmp/from-env.png");
    EXPECT_TRUE(Sharer().savePath().isEmpty());
}

}  // namespace
}  // namespace tirvanel::test
