// What every store does the same way, run over the in-memory store and the
// INI file store.
#include "app/prefs/ini_preference_store.h"
#include "app/prefs/memory_preference_store.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace tirvanel {
namespace {

// A way to make a store, not a store, so that each test starts with a new one. The name ends up in
// the test's name, which GoogleTest limits to letters, digits and "_".
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const QString& folder)> make;
};

void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Ignores the folder: this store is made without a file.
std::unique_ptr<PreferenceStore> memoryStore(const QString&) {
    return std::make_unique<MemoryPreferenceStore>();
}

std::unique_ptr<PreferenceStore> iniStore(const QString& folder) {
    QString error;
    auto store = IniPreferenceStore::open(folder + QStringLiteral("/prefs.ini"), &error);
    // An ASSERT cannot be used in a function that returns a value. The null store is returned
    // instead, and the caller's own ASSERT_TRUE ends the test.
    EXPECT_TRUE(store) << error.toStdString();
    return store;
}

class PreferenceStoreSemanticsTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        store_ = GetParam().make(folder_.path());
        // A fatal failure in SetUp() keeps the test body from running, so store() is not called on
        // a null pointer.
        ASSERT_TRUE(store_);
    }

    PreferenceStore& store() { return *store_; }

private:
    // Declared before the store, so it is destroyed after it: the store lets go of its file before
    // the folder is deleted.
    QTemporaryDir folder_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreSemanticsTest, MissingKeyReadsAsNothing) {
    const QString key = QStringLiteral("homeText");
    EXPECT_FALSE(store().contains(key));
    EXPECT_EQ(store().string(key), std::nullopt);
    EXPECT_EQ(store().integer(key), std::nullopt);
    EXPECT_EQ(store().boolean(key), std::nullopt);
    EXPECT_EQ(store().stringList(key), std::nullopt);
    // raw() answers nothing here too, which sets a missing key apart from an unreadable value, for
    // which it still has a text.
    EXPECT_EQ(store().raw(key), std::nullopt);
}

// Nothing is flushed and no event loop runs between writing and reading, so the getters must see
// values that may not have reached a file yet.
TEST_P(PreferenceStoreSemanticsTest, ValuesReadBackTypedAtOnce) {
    store().setString(QStringLiteral("lang"), QStringLiteral("he"));
    store().setInteger(QStringLiteral("reminderMinutes"), 1260);
    store().setBoolean(QStringLiteral("sound"), false);
    store().setStringList(QStringLiteral("knownTexts"), {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(store().string(QStringLiteral("lang")), u"he");
    EXPECT_EQ(store().integer(QStringLiteral("reminderMinutes")), 1260);
    // Compared with false on purpose: EXPECT_FALSE on the optional would test whether there is a
    // value at all.
    EXPECT_EQ(store().boolean(QStringLiteral("sound")), false);
    EXPECT_EQ(store().stringList(QStringLiteral("knownTexts")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// A getter of the wrong type answers nothing and does not convert: 5 is not true, true is not 1,
// and the list ["1"] is not the integer 1. The failed reads leave the value in place.
TEST_P(PreferenceStoreSemanticsTest, WrongTypeReadsAsNothing) {
    store().setString(QStringLiteral("x"), QStringLiteral("banana"));
    EXPECT_EQ(store().boolean(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(store().integer(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(store().stringList(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(store().string(QStringLiteral("x")), u"banana");
    EXPECT_TRUE(store().contains(QStringLiteral("x")));

    store().setInteger(QStringLiteral("n"), 5);
    EXPECT_EQ(store().boolean(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(store().stringList(QStringLiteral("n")), std::nullopt);

    store().setBoolean(QStringLiteral("b"), true);
    EXPECT_EQ(store().integer(QStringLiteral("b")), std::nullopt);
    EXPECT_EQ(store().stringList(QStringLiteral("b")), std::nullopt);

    store().setStringList(QStringLiteral("l"), {QStringLiteral("1")});
    EXPECT_EQ(store().integer(QStringLiteral("l")), std::nullopt);
    EXPECT_EQ(store().boolean(QStringLiteral("l")), std::nullopt);
}

TEST_P(PreferenceStoreSemanticsTest, RawGivesTheTextForms) {
    store().setString(QStringLiteral("s"), QStringLiteral("a, b"));
    store().setInteger(QStringLiteral("i"), -42);
    store().setBoolean(QStringLiteral("b"), true);
    store().setStringList(QStringLiteral("l"), {QStringLiteral("x,y"), QStringLiteral("ש")});
    store().setStringList(QStringLiteral("empty"), {});
    EXPECT_EQ(store().raw(QStringLiteral("s")), u"a, b");
    EXPECT_EQ(store().raw(QStringLiteral("i")), u"-42");
    EXPECT_EQ(store().raw(QStringLiteral("b")), u"true");
    // A list's text is compact JSON with Hebrew left as it is. The quotes keep "x,y" one item.
    EXPECT_EQ(store().raw(QStringLiteral("l")), QStringLiteral(R"(["x,y","ש"])"));
    // An empty list has a text of its own, so it is stored and differs from a missing key.
    EXPECT_EQ(store().raw(QStringLiteral("empty")), u"[]");
    EXPECT_EQ(store().stringList(QStringLiteral("empty")), QStringList());
}

TEST_P(PreferenceStoreSemanticsTest, ASetterReplacesTheType) {
    store().setString(QStringLiteral("k"), QStringLiteral("text"));
    store().setInteger(QStringLiteral("k"), 3);
    EXPECT_EQ(store().integer(QStringLiteral("k")), 3);
    store().setStringList(QStringLiteral("k"), {});
    EXPECT_EQ(store().stringList(QStringLiteral("k")), QStringList());
    // The 3 stored before must leave no trace once the list has replaced it.
    EXPECT_EQ(store().integer(QStringLiteral("k")), std::nullopt);
}

TEST_P(PreferenceStoreSemanticsTest, KeepAsideCopiesEachValueOnceAndNeverOverwrites) {
    const QString key = QStringLiteral("sound");
    const QString aside = QStringLiteral("sound.unreadable");
    store().setString(key, QStringLiteral("banana"));
    // Checks the premise that the value is unreadable for its owner. keepAside() gets just the
    // key, so it cannot judge this itself; the caller does.
    ASSERT_EQ(store().boolean(key), std::nullopt);

    EXPECT_TRUE(store().keepAside(key));
    EXPECT_EQ(store().raw(aside), u"banana");
    EXPECT_EQ(store().raw(key), u"banana");  // the key itself is left to its owner
    EXPECT_FALSE(store().keepAside(key)) << "the same text was kept twice";

    // A later unreadable value goes beside the first, under its own name.
    store().setBoolean(key, true);
    // The true stored in between is never kept aside, because keepAside() is not called while it
    // is there. The copies go from "banana" straight to "cherry".
    store().setString(key, QStringLiteral("cherry"));
    EXPECT_TRUE(store().keepAside(key));
    EXPECT_EQ(store().raw(aside), u"banana");
    EXPECT_EQ(store().raw(QStringLiteral("sound.unreadable.2")), u"cherry");
    EXPECT_FALSE(store().contains(QStringLiteral("sound.unreadable.3")));
}

TEST_P(PreferenceStoreSemanticsTest, KeepAsideOfAMissingKeyDoesNothing) {
    EXPECT_FALSE(store().keepAside(QStringLiteral("theme")));
    EXPECT_FALSE(store().contains(QStringLiteral("theme.unreadable")));
}

TEST_P(PreferenceStoreSemanticsTest, KeepAsideLeavesAnEarlierValueAlone) {
    // A copy's name counts as taken when the key exists, even with an empty text. The new value
    // therefore goes to ".2", and the empty copy stays.
    store().setString(QStringLiteral("theme.unreadable"), QString());  // empty, but there
    store().setString(QStringLiteral("theme"), QStringLiteral("purple"));
    EXPECT_TRUE(store().keepAside(QStringLiteral("theme")));
    EXPECT_EQ(store().raw(QStringLiteral("theme.unreadable")), QString());
    EXPECT_EQ(store().raw(QStringLiteral("theme.unreadable.2")), u"purple");
}

// The list is perfectly readable and is copied all the same. Its text is what gets copied, so the
// copy reads back as a list too.
TEST_P(PreferenceStoreSemanticsTest, KeepAsideCopiesAListAsItsText) {
    store().setStringList(QStringLiteral("knownTexts"), {QStringLiteral("a")});
    EXPECT_TRUE(store().keepAside(QStringLiteral("knownTexts")));
    EXPECT_EQ(store().stringList(QStringLiteral("knownTexts.unreadable")),
              QStringList{QStringLiteral("a")});
}

// What keepAside() leaves under "lang.unreadable", ".2", ... given the copies
// an earlier run left there and the value under "lang" now.
struct KeepAsideCase {
    const char* name;
    QStringList earlier;  // copy 1, 2, ... before
    // nullopt leaves the key unset, which is a different case from an empty text.
    std::optional<QString> value;
    // The answer expected from keepAside().
    bool copied;
    QStringList after;  // copy 1, 2, ... after; nothing beyond
};

void PrintTo(const KeepAsideCase& row, std::ostream* out) {
    *out << row.name;
}

class KeepAsideContract : public ::testing::TestWithParam<std::tuple<StoreKind, KeepAsideCase>> {
protected:
    // Makes no store: the test body takes the kind out of its parameter and makes one there.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QTemporaryDir folder_;
};

TEST_P(KeepAsideContract, KeepsEveryUnreadableValueUnderItsOwnName) {
    const auto& [kind, row] = GetParam();
    const std::unique_ptr<PreferenceStore> store = kind.make(folder_.path());
    ASSERT_TRUE(store);
    const QString key = QStringLiteral("lang");
    for (int i = 0; i < row.earlier.size(); ++i) {
        // Copies count from 1, so i = 0 is "lang.unreadable" and i = 1 is "lang.unreadable.2".
        store->setString(PreferenceStore::asideKey(key, i + 1), row.earlier[i]);
    }
    if (row.value) {
        store->setString(key, *row.value);
    }
    EXPECT_EQ(store->keepAside(key), row.copied);
    for (int i = 0; i < row.after.size(); ++i) {
        EXPECT_EQ(store->raw(PreferenceStore::asideKey(key, i + 1)), row.after[i])
            << "copy " << i + 1;
    }
    // The name just past the last expected copy must be free, or one copy too many was made.
    EXPECT_FALSE(store->contains(PreferenceStore::asideKey(key, int(row.after.size()) + 1)));
    // The key keeps its value, and stays missing in the row that stores nothing under it.
    EXPECT_EQ(store->raw(key), row.value);
}

// In "ThirdValue" copies 1 and 2 hold fr and de, so yi becomes copy 3. "SameAsALaterCopy" has de
// as copy 2: comparing with the first copy alone would wrongly add a third. Each name must be
// unique, as it becomes part of a test's name.
const KeepAsideCase kKeepAsideCases[] = {
    {"FirstCopy", {}, u"fr"_qs, true, {u"fr"_qs}},
    {"SecondValueBesideTheFirst", {u"fr"_qs}, u"de"_qs, true, {u"fr"_qs, u"de"_qs}},
    {"SameValueAgain", {u"fr"_qs}, u"fr"_qs, false, {u"fr"_qs}},
    {"SameAsALaterCopy", {u"fr"_qs, u"de"_qs}, u"de"_qs, false, {u"fr"_qs, u"de"_qs}},
    {"ThirdValue", {u"fr"_qs, u"de"_qs}, u"yi"_qs, true, {u"fr"_qs, u"de"_qs, u"yi"_qs}},
    {"EmptyValueIsKeptToo", {u"fr"_qs}, u""_qs, true, {u"fr"_qs, u""_qs}},
    {"NothingUnderTheKey", {u"fr"_qs}, std::nullopt, false, {u"fr"_qs}},
};

// Combine runs each of the seven rows on both stores, which makes 14 tests.
INSTANTIATE_TEST_SUITE_P(Stores, KeepAsideContract,
                         ::testing::Combine(::testing::Values(StoreKind{"memory", memoryStore},
                                                              StoreKind{"ini", iniStore}),
                                            ::testing::ValuesIn(kKeepAsideCases)),
                         [](const auto& info) {
                             // Gives names such as "memory_FirstCopy" and "ini_FirstCopy".
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_P(PreferenceStoreSemanticsTest, RemoveDeletesOneKey) {
    store().setBoolean(QStringLiteral("tour.study"), true);
    store().setBoolean(QStringLiteral("tour.game"), true);
    store().setString(QStringLiteral("tour"), QStringLiteral("x"));
    store().remove(QStringLiteral("tour.study"));
    EXPECT_FALSE(store().contains(QStringLiteral("tour.study")));
    EXPECT_EQ(store().boolean(QStringLiteral("tour.study")), std::nullopt);
    EXPECT_EQ(store().raw(QStringLiteral("tour.study")), std::nullopt);
    EXPECT_EQ(store().boolean(QStringLiteral("tour.game")), true);
    // "tour" is a key of its own and also the beginning of "tour.game". Removing it must not take
    // the longer key along.
    store().remove(QStringLiteral("tour"));
    EXPECT_EQ(store().boolean(QStringLiteral("tour.game")), true);
    store().remove(QStringLiteral("never.there"));
    EXPECT_FALSE(store().contains(QStringLiteral("never.there")));
}

TEST_P(PreferenceStoreSemanticsTest, SlashesDoNotMakeGroups) {
    store().setString(QStringLiteral("a/b"), QStringLiteral("1"));
    store().setString(QStringLiteral("a"), QStringLiteral("2"));
    // To QSettings "a" would also be the group that holds "a/b", and removing it would delete
    // both. Here they are two unrelated keys, so "a/b" stays.
    store().remove(QStringLiteral("a"));
    EXPECT_EQ(store().string(QStringLiteral("a/b")), u"1");
    EXPECT_FALSE(store().contains(QStringLiteral("b")));
    // Other spellings that QSettings could treat as the same path must not find "a/b".
    EXPECT_FALSE(store().contains(QStringLiteral("a//b")));
    EXPECT_FALSE(store().contains(QStringLiteral("a\\b")));
}

TEST_P(PreferenceStoreSemanticsTest, AnEmptyKeyIsNeverStored) {
    ::testing::internal::CaptureStderr();
    // What is printed to stderr during this call is captured and dropped, so the test does not
    // depend on whether a store warns.
    store().setString(QString(), QStringLiteral("x"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store().contains(QString()));
    EXPECT_EQ(store().raw(QString()), std::nullopt);
    store().setString(QStringLiteral("kept"), QStringLiteral("y"));
    // QSettings::remove() with an empty key deletes everything in the current group. A store that
    // passed the empty key on would lose "kept".
    store().remove(QString());
    EXPECT_TRUE(store().contains(QStringLiteral("kept")));
}

TEST_P(PreferenceStoreSemanticsTest, KeysListsWhatIsStoredSorted) {
    EXPECT_EQ(store().keys(), QStringList());
    for (const QString& key :
         {u"tour.study"_qs, u"a/b"_qs, u"100%"_qs, u"x\\y"_qs, u"%2F"_qs, u"lang"_qs, u"gone"_qs}) {
        // Seven keys here, one list added and one key removed leave the seven expected below. Keys
        // with "/", "%" or a backslash must be listed as they were given, and "%2F" must not turn
        // into a slash.
        store().setString(key, QStringLiteral("v"));
    }
    store().setStringList(QStringLiteral("knownTexts"), {});
    store().remove(QStringLiteral("gone"));
    // Sorted by character code: "%" comes before digits, and digits before letters.
    EXPECT_EQ(store().keys(), (QStringList{u"%2F"_qs, u"100%"_qs, u"a/b"_qs, u"knownTexts"_qs,
                                           u"lang"_qs, u"tour.study"_qs, u"x\\y"_qs}));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreSemanticsTest,
                         ::testing::Values(StoreKind{"memory", memoryStore},
                                           StoreKind{"ini", iniStore}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniPreferenceStoreTest, KeysLeaveOutGroupsOfAHandEditedFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prefs.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nlang=en\nsound=false\n\n[window]\nwidth=400\n");
    // Closing writes out QFile's buffer, so the text is in the file before the store opens it.
    file.close();
    QString error;
    const auto store = IniPreferenceStore::open(path, &error);
    ASSERT_TRUE(store) << error.toStdString();
    // QSettings itself lists the last entry as "window/width". Entries of [General] carry no group
    // name, so these two are keys of the store.
    EXPECT_EQ(store->keys(), (QStringList{u"lang"_qs, u"sound"_qs}));
}

TEST(MemoryPreferenceStoreTest, SetRawPlantsTextThatTypedGettersParse) {
    MemoryPreferenceStore store;
    // Plants texts that the typed setters would not write for these keys. "false" parses as a
    // boolean, but "12:00" is no integer and "a, b" is not the JSON text of a list.
    store.setRaw(QStringLiteral("reminderMinutes"), QStringLiteral("12:00"));
    store.setRaw(QStringLiteral("sound"), QStringLiteral("false"));
    store.setRaw(QStringLiteral("knownTexts"), QStringLiteral("a, b"));
    EXPECT_TRUE(store.contains(QStringLiteral("reminderMinutes")));
    EXPECT_EQ(store.integer(QStringLiteral("reminderMinutes")), std::nullopt);
    EXPECT_EQ(store.raw(QStringLiteral("reminderMinutes")), u"12:00");
    EXPECT_EQ(store.boolean(QStringLiteral("sound")), false);
    EXPECT_EQ(store.stringList(QStringLiteral("knownTexts")), std::nullopt);
    EXPECT_TRUE(store.keepAside(QStringLiteral("knownTexts")));
    EXPECT_EQ(store.raw(QStringLiteral("knownTexts.unreadable")), u"a, b");
}

// A file written by hand or by plain QSettings: values that are not stored as
// strings read as nothing from every typed getter, but raw() still has a text.
TEST(IniPreferenceStoreTest, ValuesNotStoredAsStringsReadAsNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prefs.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings reads an unquoted comma as a string list, @Invalid() as an invalid variant and
    // @ByteArray(...) as bytes. The last three lines reach it as strings, since an INI file
    // records no type for them.
    file.write(
        "[General]\n"
        "list=a, b\n"
        "invalid=@Invalid()\n"
        "bytes=@ByteArray(abc)\n"
        "number=5\n"
        "flag=true\n"
        "quoted=\"a, b\"\n");
    file.close();

    QString error;
    const auto store = IniPreferenceStore::open(path, &error);
    ASSERT_TRUE(store) << error.toStdString();
    for (const QString& key :
         {QStringLiteral("list"), QStringLiteral("invalid"), QStringLiteral("bytes")}) {
        SCOPED_TRACE(key.toStdString());
        // The key is there although each typed getter answers nothing, so a caller can tell an
        // unreadable value from a missing one.
        EXPECT_TRUE(store->contains(key));
        EXPECT_EQ(store->string(key), std::nullopt);
        EXPECT_EQ(store->integer(key), std::nullopt);
        EXPECT_EQ(store->boolean(key), std::nullopt);
        EXPECT_EQ(store->stringList(key), std::nullopt);
    }
    // The two items come back joined with a comma and a space.
    EXPECT_EQ(store->raw(QStringLiteral("list")), u"a, b");
    // An invalid value still has a text, the empty one; it does not read as missing.
    EXPECT_EQ(store->raw(QStringLiteral("invalid")), QString());
    EXPECT_EQ(store->raw(QStringLiteral("bytes")), u"abc");
    // The typed getters parse the string, so a number or flag typed in by hand works.
    EXPECT_EQ(store->integer(QStringLiteral("number")), 5);
    EXPECT_EQ(store->boolean(QStringLiteral("flag")), true);
    EXPECT_EQ(store->string(QStringLiteral("quoted")), u"a, b");

    EXPECT_TRUE(store->keepAside(QStringLiteral("list")));
    // The copy is stored as a string, so string() reads it although it answers nothing for the
    // original.
    EXPECT_EQ(store->string(QStringLiteral("list.unreadable")), u"a, b");
}

}  // namespace
}  // namespace tirvanel
