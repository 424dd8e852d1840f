// Parsing the document and reading files: where a parse failed, and files
// that cannot be read.

#include "content_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace tirvanel::test {
namespace {

TEST(ReadBundleParse, InvalidJsonNamesTheOffsetLineAndColumn) {
    // The offset counts from 0 and the column from 1, so the brace at offset 14 is in column 15.
    EXPECT_EQ(errorOf([] { read(R"({"texts": [1, })"); }),
              "invalid JSON at offset 14 (line 1, column 15): syntax error");
    EXPECT_EQ(errorOf([] { read("{\n  \"a\": [1,\n  2,,\n]}"); }),
              "invalid JSON at offset 17 (line 3, column 5): syntax error");
}

TEST(ReadBundleParse, ColumnsCountCharactersNotBytes) {
    // The letter and its vowel sign take two bytes each, so x is at byte 9 but is the eighth
    // character. The vowel sign counts as a column of its own.
    EXPECT_EQ(errorOf([] { read(R"({"אַ": x})"); }),
              "invalid JSON at offset 9 (line 1, column 8): syntax error");
}

TEST(ReadBundleParse, TruncatedEmptyAndTrailingText) {
    // Input that ends too early is reported just past its last byte: eight bytes give offset 8.
    EXPECT_EQ(errorOf([] { read(R"({"a": [1)"); }),
              "invalid JSON at offset 8 (line 1, column 9): incomplete JSON");
    EXPECT_EQ(errorOf([] { read(""); }),
              "invalid JSON at offset 0 (line 1, column 1): incomplete JSON");
    EXPECT_EQ(errorOf([] { read("{} x"); }),
              "invalid JSON at offset 3 (line 1, column 4): extra data");
}

TEST(ReadBundleParse, StrictJsonOnly) {
    // These three check only the offset, not the reason after it: the brace after the trailing
    // comma, the start of the comment, and the byte that is not valid UTF-8.
    EXPECT_NE(errorOf([] { read(R"({"a": 1,})"); }).find("invalid JSON at offset 8"),
              std::string::npos);
    EXPECT_NE(errorOf([] { read("{/* c */}"); }).find("invalid JSON at offset 1"),
              std::string::npos);
    EXPECT_NE(errorOf([] { read("{\"a\": \"\xFF\"}"); }).find("invalid JSON at offset 7"),
              std::string::npos);
}

TEST(ReadBundleParse, FindsTheOffsetFarIntoALongDocument) {
    std::string json = R"({"version": "v", "texts": [)";
    for (int i = 0; i < 2000; ++i) {
        json += R"({"id": "tx_a", "sections": []},)";
    }
    // Taken before the closing bracket is added, so it is the place of that bracket, which follows
    // a trailing comma and is the error. The text is one line of ASCII, so the column is the
    // offset plus one.
    const std::size_t offset = json.size();
    json += "]}";
    EXPECT_EQ(errorOf([&] { read(json.c_str()); }),
              "invalid JSON at offset " + std::to_string(offset) + " (line 1, column " +
                  std::to_string(offset + 1) + "): syntax error");
}

TEST(ReadBundleParse, TopLevelMustBeAnObject) {
    // Each of these inputs is valid JSON, so the message names the place in the document, here the
    // root, instead of an offset.
    EXPECT_EQ(errorOf([] { read("[]"); }), "(root): expected an object");
    EXPECT_EQ(errorOf([] { read("null"); }), "(root): expected an object");
    EXPECT_EQ(errorOf([] { read("  42 "); }), "(root): expected an object");
}

TEST(ReadBundleParse, ParseErrorsHaveNoPath) {
    try {
        read("{");
        FAIL() << "nothing thrown";
    } catch (const ContentError& error) {
        // A path names a place in parsed content. When parsing fails there is none, and the
        // position is found only in the message.
        EXPECT_TRUE(error.path().isEmpty());
    }
}

// The base class supplies the temporary directory dir_ and the write helper, which returns the
// path of the new file.
class ReadBundleFileTest : public tirvanel::test::TempFilesTest {};

TEST_F(ReadBundleFileTest, ReadsAFile) {
    const QString path =
        write(u"b.json"_qs, R"({"version": "v1", "texts": [{"id": "tx_a", "sections": []}]})");
    const ContentBundle bundle = readBundleFile(path);
    EXPECT_EQ(bundle.version, u"v1"_qs);
    EXPECT_EQ(bundle.texts.size(), 1U);
}

TEST_F(ReadBundleFileTest, MissingFileNamesTheFile) {
    const QString path = dir_.filePath(u"missing.json"_qs);
    const std::string error = errorOf([&] { readBundleFile(path); });
    // rfind with position 0 tests for a prefix. The reason after the colon is left open, and the
    // whole message is printed if the check fails.
    EXPECT_EQ(error.rfind("cannot read " + path.toStdString() + ": ", 0), 0U) << error;
}

TEST_F(ReadBundleFileTest, DirectoryIsNotReadable) {
    const std::string error = errorOf([&] { readBundleFile(dir_.path()); });
    EXPECT_EQ(error.rfind("cannot read " + dir_.path().toStdString() + ": ", 0), 0U) << error;
}

TEST_F(ReadBundleFileTest, EmptyFileIsInvalidJson) {
    // An empty file can be read, so it fails only in the parser, with the same message as an empty
    // string.
    const QString path = write(u"empty.json"_qs, QByteArray());
    EXPECT_EQ(errorOf([&] { readBundleFile(path); }),
              "invalid JSON at offset 0 (line 1, column 1): incomplete JSON");
}

TEST_F(ReadBundleFileTest, FormatErrorsKeepTheirPath) {
    const QString path = write(u"bad.json"_qs, R"({"texts": [{"sections": []}]})");
    // The error keeps the path of the missing key and, unlike a failed read, does not mention the
    // file.
    EXPECT_EQ(errorOf([&] { readBundleFile(path); }), "texts[0].id: missing required key");
}

}  // namespace
}  // namespace tirvanel::test
