/*
 * Keeps one table that gives each preference key its kind and, where the kind alone is not enough,
 * a check of its content. knownKind() and isReadableValue() both look keys up there through
 * ruleOf(), so a new key needs only a new row. The names of the kinds, the ValueKind enum and the
 * alternatives of StoredValue are tied together by position alone: all three must keep the same
 * order.
 */
#include "core/backup/stored_keys.h"

#include "core/calendar/custom_place.h"
#include "core/calendar/learning_days.h"
#include "core/decoding/reading_progress.h"
#include "core/game/passage_coverage.h"
#include "core/game/passage_progress.h"
#include "core/review/review_deck.h"
#include "core/settings/reading_size.h"
#include "core/settings/settings.h"

#include <QDateTime>
#include <QJsonDocument>
#include <array>

namespace tirvanel {

namespace {

using Check = bool (*)(const StoredValue&);

// `check` is a plain function pointer, so the lambdas in the table can capture nothing. It may be
// called only with a value of `kind`.
struct KeyRule {
    const char16_t* key;
    ValueKind kind;
    Check check;  // nullptr: any value of the kind
};

// Throws std::bad_variant_access for any other kind, which is why the kind is compared before a
// check runs.
const QString& text(const StoredValue& value) {
    return std::get<QString>(value);
}

// The checks run a full read and keep only its verdict, dropping what was read. A key left out of
// this table is accepted with any value of any kind.
const std::array kRules{
    KeyRule{u"homeText", ValueKind::string, nullptr},
    KeyRule{u"knownTexts", ValueKind::stringList, nullptr},
    KeyRule{u"announcedTexts", ValueKind::stringList, nullptr},
    KeyRule{u"passageProgress", ValueKind::string,
            [](const StoredValue& v) { return readProgressMap(text(v)).intact; }},
    KeyRule{u"passageCoverage", ValueKind::string,
            [](const StoredValue& v) { return readCoverageMap(text(v)).intact; }},
    KeyRule{u"readingProgress", ValueKind::string,
            [](const StoredValue& v) { return ReadingProgress::fromJson(text(v)).intact; }},
    KeyRule{u"reviewCards", ValueKind::string,
            [](const StoredValue& v) { return readReviewDeck(text(v)).intact; }},
    KeyRule{u"learningDays", ValueKind::stringList,
            [](const StoredValue& v) {
                return learningDaysFromStored(std::get<QStringList>(v)).intact;
            }},
    KeyRule{u"lang", ValueKind::string,
            [](const StoredValue& v) { return isAppLangName(text(v)); }},
    KeyRule{u"cityId", ValueKind::string, nullptr},
    KeyRule{u"customPlace", ValueKind::string,
            [](const StoredValue& v) { return placeFromJson(text(v)).has_value(); }},
    KeyRule{u"sound", ValueKind::boolean, nullptr},
    KeyRule{u"celebrations", ValueKind::boolean, nullptr},
    KeyRule{u"reminder", ValueKind::boolean, nullptr},
    KeyRule{u"reminderMinutes", ValueKind::integer,
            [](const StoredValue& v) { return isReminderTime(std::get<qint64>(v)); }},
    KeyRule{u"theme", ValueKind::string,
            [](const StoredValue& v) { return isThemeModeName(text(v)); }},
    KeyRule{u"readingSize", ValueKind::string,
            [](const StoredValue& v) { return isReadingSizeName(text(v)); }},
    KeyRule{u"reminderAsked", ValueKind::boolean, nullptr},
    KeyRule{u"updateDismissed", ValueKind::string, nullptr},
    KeyRule{u"updateCheckedAt", ValueKind::string,
            [](const StoredValue& v) {
                return QDateTime::fromString(text(v), Qt::ISODateWithMs).isValid();
            }},
    // The tester log hands each entry back as an object; one that is not
    // would make the whole export fail.
    KeyRule{u"betaEvents", ValueKind::stringList,
            [](const StoredValue& v) {
                for (const QString& entry : std::get<QStringList>(v)) {
                    // Text that does not parse gives a null document, which is no object either,
                    // so it fails along with arrays. An empty list passes.
                    if (!QJsonDocument::fromJson(entry.toUtf8()).isObject()) {
                        return false;
                    }
                }
                return true;
            }},
    KeyRule{u"betaTester", ValueKind::string, nullptr},
    KeyRule{u"tour.study", ValueKind::boolean, nullptr},
    KeyRule{u"tour.game", ValueKind::boolean, nullptr},
};

// The match is exact, case included. The pointer goes into the constant table and stays valid
// while the program runs.
const KeyRule* ruleOf(const QString& key) {
    for (const KeyRule& rule : kRules) {
        if (key == QStringView(rule.key)) {
            return &rule;
        }
    }
    return nullptr;
}

// Indexed by ValueKind. These words are written into backup files, so renaming one would make
// entryOf() refuse the files that hold the old word.
constexpr std::array kKindNames{u"string", u"integer", u"boolean", u"stringList"};

}  // namespace

QString valueKindName(ValueKind kind) {
    return QString::fromUtf16(kKindNames.at(static_cast<std::size_t>(kind)));
}

std::optional<ValueKind> valueKindFromName(const QString& name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (name == QStringView(kKindNames.at(i))) {
            return static_cast<ValueKind>(i);
        }
    }
    return std::nullopt;
}

// The variant's index is the kind: a qint64 is alternative 1, and ValueKind::integer is 1.
ValueKind kindOf(const StoredValue& value) {
    return static_cast<ValueKind>(value.index());
}

std::optional<ValueKind> knownKind(const QString& key) {
    const KeyRule* rule = ruleOf(key);
    return rule != nullptr ? std::optional<ValueKind>(rule->kind) : std::nullopt;
}

bool isReadableValue(const QString& key, const StoredValue& value) {
    const KeyRule* rule = ruleOf(key);
    if (rule == nullptr) {
        return true;
    }
    // The kind must be compared first, since the checks take the value out with std::get.
    // "reminderMinutes" held as the text "480" is refused by its kind, and isReminderTime() never
    // sees it.
    return kindOf(value) == rule->kind && (rule->check == nullptr || rule->check(value));
}

}  // namespace tirvanel
