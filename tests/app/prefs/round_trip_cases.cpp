/*
 * Builds the table of typed values and keys that the round-trip tests share, and writes or checks
 * one row of it through a store's typed setters and getters. The table is built from fixed data
 * with no clock or randomness, so the process that writes and the process that checks each build
 * an equal one for themselves. Which setter and getter a row uses follows from the alternative its
 * variant holds, by std::visit. A check answers with a text that names the key, what was written
 * and what was read, or with nothing when they agree.
 */
#include "round_trip_cases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <limits>

namespace tirvanel::prefs_test {

namespace {

// A JSON object like the ones the app keeps as strings: nested, with quotes,
// backslashes, escapes and Hebrew inside its strings.
QJsonDocument progressDocument(int passages) {
    QJsonObject root;
    for (int i = 0; i < passages; ++i) {
        QJsonObject passage;
        passage[QStringLiteral("stars")] = i % 4;
        passage[QStringLiteral("best")] = i * 1.5;
        // The title holds a real quote, a real newline and one backslash. The JSON text therefore
        // carries \" and \n and \\, so a store has to keep backslashes and quotes that are already
        // escapes of another format.
        passage[QStringLiteral("title")] = QStringLiteral("פּרשה \"%1\", שורה\nב\\ג").arg(i);
        passage[QStringLiteral("missed")] =
            QJsonArray{QStringLiteral("װאָרט"), QStringLiteral("a,b"), QStringLiteral("@x")};
        // QJsonObject keeps its keys sorted, so p_10 comes before p_2 and the text is the same in
        // each process.
        root[QStringLiteral("p_%1").arg(i)] = passage;
    }
    return QJsonDocument(root);
}

QString jsonText(const QJsonDocument& document, QJsonDocument::JsonFormat format) {
    // toJson() gives UTF-8 and leaves Hebrew unescaped. Indented text also has real line breaks
    // between its members; compact text has none.
    return QString::fromUtf8(document.toJson(format));
}

std::vector<RoundTripCase> buildCases() {
    std::vector<RoundTripCase> cases;
    const auto add = [&cases](const char* name, const QString& key, StoredValue value) {
        cases.push_back({name, key, std::move(value)});
    };
    // The key is "string." and the name, so "empty" is stored under "string.empty". Names must
    // stay distinct, or two rows would share a key and the later write would replace the earlier
    // one.
    const auto addString = [&](const char* name, const QString& value) {
        add(name, QStringLiteral("string.") + QString::fromLatin1(name), value);
    };

    // A null QString equals an empty one, so a store may read back either.
    addString("empty", QString());
    addString("plain", QStringLiteral("he"));
    addString("commas", QStringLiteral("a,b,c"));
    addString("comma_space", QStringLiteral("a, b"));
    addString("only_comma", QStringLiteral(","));
    addString("padded", QStringLiteral("  leading and trailing  "));
    addString("only_spaces", QStringLiteral("   "));
    addString("double_quotes", QStringLiteral("say \"hi\", then \"bye\""));
    addString("lone_quote", QStringLiteral("\""));
    addString("single_quotes", QStringLiteral("it's 'quoted'"));
    addString("newline", QStringLiteral("line one\nline two\n"));
    addString("crlf", QStringLiteral("a\r\nb\rc"));
    addString("tab", QStringLiteral("a\tb"));
    addString("control", QStringLiteral("bell\a and \x1f"));
    // 12 characters: 6, the NUL, then 5. A store that stopped at the NUL would read back 6.
    addString("nul_inside", QStringLiteral("before") + QChar(u'\0') + QStringLiteral("after"));
    // In its INI files QSettings marks values that are not strings with a leading "@", as in
    // @Invalid() or @ByteArray(...). These rows are plain text that looks like such a mark, or
    // like its escape "@@", and must come back as text.
    addString("at_invalid", QStringLiteral("@Invalid()"));
    addString("at_bytearray", QStringLiteral("@ByteArray(abc)"));
    addString("at_variant", QStringLiteral("@Variant(\\0\\0\\0\\x7f)"));
    addString("at_alone", QStringLiteral("@"));
    addString("at_twice", QStringLiteral("@@"));
    addString("at_start", QStringLiteral("@home"));
    addString("semicolon", QStringLiteral("; not a comment"));
    addString("hash", QStringLiteral("# not a comment"));
    addString("equals", QStringLiteral("key=value=more"));
    addString("section", QStringLiteral("[General]"));
    // Ends in a backslash, which in an INI file would escape whatever follows it if it were
    // written bare.
    addString("backslashes", QStringLiteral("C:\\path\\to\\"));
    addString("escape_text", QStringLiteral("\\n is not a newline, \\\" neither"));
    addString("hebrew", QStringLiteral("שלום עליכם"));
    addString("yiddish_points", QStringLiteral("אַ ביסל ייִדיש, װאָס? „גוט“"));
    addString("mixed_direction", QStringLiteral("פּרק 3: Genesis 1:1 – בראשית"));
    addString("emoji", QStringLiteral("stars ⭐ and 😀"));
    // These strings are spelled like the text of another type. The row holds a QString, so
    // string() reads it back and must give the text unchanged.
    addString("looks_boolean", QStringLiteral("true"));
    addString("looks_integer", QStringLiteral("42"));
    addString("looks_list", QStringLiteral("[\"a\",\"b\"]"));
    addString("looks_empty_list", QStringLiteral("[]"));
    addString("json_compact", jsonText(progressDocument(40), QJsonDocument::Compact));
    addString("json_indented", jsonText(progressDocument(5), QJsonDocument::Indented));
    addString("json_large", jsonText(progressDocument(1000), QJsonDocument::Compact));
    // In a raw literal \" stays a backslash and a quote, which makes it a valid escape inside the
    // JSON. The adjacent literals join into one line of text.
    add("review_cards", QStringLiteral("reviewCards"),
        QStringLiteral(R"({"cards":{"װאָרט|„word“, \"quoted\"":{"stability":2.3065,)"
                       R"("difficulty":2.118103970459015,"due":"2025-06-14","last":"2025-06-11",)"
                       R"("reviews":1,"lapses":0,"passage":"bereishis-5752/01",)"
                       R"("position":"intro:2:4"}},"reviewedOn":"2025-06-11","reviewedCount":3})"));

    add("integer_zero", QStringLiteral("integer.zero"), qint64{0});
    add("integer_one", QStringLiteral("integer.one"), qint64{1});
    add("integer_minus_one", QStringLiteral("integer.minusOne"), qint64{-1});
    add("integer_minutes", QStringLiteral("reminderMinutes"), qint64{1260});
    // This is 2^53 + 1. A store that went through a double would read back 9007199254740992.
    add("integer_beyond_double", QStringLiteral("integer.beyondDouble"), qint64{9007199254740993});
    add("integer_max", QStringLiteral("integer.max"), std::numeric_limits<qint64>::max());
    // The magnitude of the minimum does not fit a qint64, so parsing the digits first and negating
    // afterwards would fail here while the maximum still passed.
    add("integer_min", QStringLiteral("integer.min"), std::numeric_limits<qint64>::min());

    add("boolean_true", QStringLiteral("tour.study"), true);
    add("boolean_false", QStringLiteral("tour.game"), false);

    QStringList many;
    for (int i = 0; i < 500; ++i) {
        // Days run from 1 to 28 and start over: i = 27 gives "2024-01-28, item 27" and i = 28
        // gives "2024-01-1, item 28". The item number keeps all 500 texts distinct, so a lost or
        // swapped entry shows.
        many.append(QStringLiteral("2024-01-%1, item %2").arg(i % 28 + 1).arg(i));
    }
    add("list_empty", QStringLiteral("list.empty"), QStringList{});
    add("list_one", QStringLiteral("list.one"), QStringList{QStringLiteral("tx_bereishis_5752")});
    // No items, one empty item and two empty items are three different lists. A form that merely
    // joined the items could not tell the first two apart.
    add("list_one_empty", QStringLiteral("list.oneEmpty"), QStringList{QString()});
    add("list_two_empty", QStringLiteral("list.twoEmpty"), QStringList{QString(), QString()});
    add("list_two", QStringLiteral("list.two"),
        QStringList{QStringLiteral("a"), QStringLiteral("b")});
    // Joined with commas and split again, these three items would come back as five.
    add("list_commas", QStringLiteral("list.commas"),
        QStringList{QStringLiteral("a,b"), QStringLiteral(", "), QStringLiteral("c")});
    add("list_at", QStringLiteral("list.at"),
        QStringList{QStringLiteral("@Invalid()"), QStringLiteral("@@")});
    add("list_awkward", QStringLiteral("list.awkward"),
        QStringList{QStringLiteral("line\nbreak"), QStringLiteral("tab\t"),
                    QStringLiteral("quote\" and '"), QStringLiteral("back\\slash"),
                    QStringLiteral("  spaced  "), QStringLiteral("[\"nested\"]")});
    add("list_hebrew", QStringLiteral("list.hebrew"),
        QStringList{QStringLiteral("שלום"), QStringLiteral("ייִדיש")});
    add("list_json_events", QStringLiteral("betaEvents"),
        QStringList{QStringLiteral(R"({"event":"app_open","at":"2024-03-01T10:00:00Z"})"),
                    QStringLiteral(R"({"event":"game_start","fields":{"passage":"p_1"}})")});
    add("list_many", QStringLiteral("learningDays"), many);

    // The first key has a slash, which QSettings takes as a group separator; the second is the
    // same key as percent-encoding would spell it. Their values differ, so if both landed in one
    // place, one of the two rows would fail.
    add("key_slash", QStringLiteral("a/b"), QStringLiteral("slash"));
    add("key_slash_escaped_lookalike", QStringLiteral("a%2Fb"), QStringLiteral("percent"));
    // QSettings drops leading, trailing and doubled slashes from a key, so this one survives only
    // if it is stored in another spelling.
    add("key_slashes", QStringLiteral("/dir//sub/key/"), QStringLiteral("slashes"));
    add("key_backslash", QStringLiteral("a\\b"), QStringLiteral("backslash"));
    add("key_space", QStringLiteral("with space"), QStringLiteral("space"));
    add("key_hebrew", QStringLiteral("מפתח"), QStringLiteral("hebrew key"));
    // QSettings names the section for keys without a group "General".
    add("key_general", QStringLiteral("General"), QStringLiteral("general"));
    add("key_ini_syntax", QStringLiteral("[x];#=y"), QStringLiteral("ini syntax"));
    add("key_upper", QStringLiteral("Mixed.CASE"), true);
    return cases;
}

QString describe(const StoredValue& value) {
    struct Describe {
        QString operator()(const QString& text) const {
            // Shows at most 80 characters but gives the full length, so a failure of the large
            // JSON row stays readable.
            return QStringLiteral("string \"%1\" (%2 characters)")
                .arg(text.left(80))
                .arg(text.size());
        }
        QString operator()(qint64 number) const { return QStringLiteral("integer %1").arg(number); }
        QString operator()(bool flag) const {
            return flag ? QStringLiteral("boolean true") : QStringLiteral("boolean false");
        }
        QString operator()(const QStringList& list) const {
            return QStringLiteral("list of %1: [%2]")
                .arg(list.size())
                .arg(list.join(u'|').left(80));
        }
    };
    return std::visit(Describe{}, value);
}

}  // namespace

const std::vector<RoundTripCase>& roundTripCases() {
    static const std::vector<RoundTripCase> cases = buildCases();
    return cases;
}

// The name's prefix is looked at before the type: "key_upper" holds a boolean but belongs to
// "keys".
std::string roundTripGroup(const RoundTripCase& roundTrip) {
    if (roundTrip.name.starts_with("key_")) {
        return "keys";
    }
    // The order must follow the alternatives of StoredValue, since index() picks the entry: 0 is
    // QString, 1 qint64, 2 bool, 3 QStringList. With a fifth alternative at() would throw rather
    // than read past the end.
    static const std::array<const char*, 4> groups = {"strings", "integers", "booleans",
                                                      "string_lists"};
    return groups.at(roundTrip.value.index());
}

void writeCase(PreferenceStore& store, const RoundTripCase& roundTrip) {
    struct Write {
        PreferenceStore& store;
        const QString& key;
        void operator()(const QString& text) const { store.setString(key, text); }
        void operator()(qint64 number) const { store.setInteger(key, number); }
        void operator()(bool flag) const { store.setBoolean(key, flag); }
        void operator()(const QStringList& list) const { store.setStringList(key, list); }
    };
    std::visit(Write{store, roundTrip.key}, roundTrip.value);
}

std::optional<QString> roundTripMismatch(const PreferenceStore& store,
                                         const RoundTripCase& roundTrip) {
    // Asked first, so that a missing key is reported differently from a value that is there but
    // has the wrong type.
    if (!store.contains(roundTrip.key)) {
        return QStringLiteral("key \"%1\" is missing").arg(roundTrip.key);
    }
    // The arguments go unused: their type alone picks the getter. Each getter's optional is
    // rewrapped because all overloads must return one type for std::visit.
    struct Read {
        const PreferenceStore& store;
        const QString& key;
        std::optional<StoredValue> operator()(const QString& /*type*/) const {
            const auto value = store.string(key);
            return value ? std::optional<StoredValue>(*value) : std::nullopt;
        }
        std::optional<StoredValue> operator()(qint64 /*type*/) const {
            const auto value = store.integer(key);
            return value ? std::optional<StoredValue>(*value) : std::nullopt;
        }
        std::optional<StoredValue> operator()(bool /*type*/) const {
            const auto value = store.boolean(key);
            // The condition tests whether there is a value, not the flag, so a stored false is
            // still a value read.
            return value ? std::optional<StoredValue>(*value) : std::nullopt;
        }
        std::optional<StoredValue> operator()(const QStringList& /*type*/) const {
            const auto value = store.stringList(key);
            return value ? std::optional<StoredValue>(*value) : std::nullopt;
        }
    };
    const std::optional<StoredValue> read = std::visit(Read{store, roundTrip.key}, roundTrip.value);
    if (!read) {
        // All values go into one arg() call, which replaces the markers in a single pass. Chained
        // calls would take the "%2" in the key "a%2Fb" for a marker.
        return QStringLiteral("key \"%1\": wrote %2, read nothing of that type (raw \"%3\")")
            .arg(roundTrip.key, describe(roundTrip.value),
                 store.raw(roundTrip.key).value_or(QString()).left(80));
    }
    if (*read != roundTrip.value) {
        return QStringLiteral("key \"%1\": wrote %2, read %3")
            .arg(roundTrip.key, describe(roundTrip.value), describe(*read));
    }
    return std::nullopt;
}

}  // namespace tirvanel::prefs_test
