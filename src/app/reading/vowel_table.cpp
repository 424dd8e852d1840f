/*
 * Turns the vowel rules of the decoding content into string maps that QML can show as table rows.
 * A rule becomes a VowelRowView and then a QVariantMap; one list picks rules by a fixed key order,
 * the other by their lk flag. The object attaches once to an application context, fills both lists
 * then and again on each change of the strings.
 */
#include "app/reading/vowel_table.h"

#include "app/app_context.h"
#include "app/state/strings_provider.h"

#include <QQmlEngine>
#include <array>

namespace tirvanel {

namespace {

// The vowel letters in the order a learner meets them; other keys are not
// part of the table.
const std::array<QString, 12> kTableKeys = {
    u"אַ"_qs,  u"אָ"_qs, u"ע"_qs,  u"י"_qs, u"ו"_qs, u"וי"_qs,
    u"יי"_qs, u"א"_qs, u"וו"_qs, u"פ"_qs, u"ך"_qs, u"טש"_qs,
};

// Stands for the letter that carries a pointing sign.
const QString kDottedCircle = u"◌"_qs;

// The pointing signs written on dotted circles in `text`, or "" when it is
// not such a text.
QString signsOn(const QString& text) {
    if (!text.startsWith(kDottedCircle)) {
        return {};
    }
    // A copy, because remove() edits in place. Circles and spaces both go, so two signs on two
    // circles come out side by side.
    QString signs = text;
    return signs.remove(kDottedCircle).remove(u' ');
}

QVariantList toList(const QList<VowelRowView>& rows) {
    QVariantList list;
    for (const VowelRowView& row : rows) {
        list.append(row.toMap());
    }
    return list;
}

}  // namespace

QVariantMap VowelRowView::toMap() const {
    return {
        {u"key"_qs, key},     {u"signs"_qs, signs},           {u"fromText"_qs, fromText},
        {u"glyph"_qs, glyph}, {u"glyphSigns"_qs, glyphSigns}, {u"factLabel"_qs, factLabel},
        {u"nikud"_qs, nikud}, {u"sound"_qs, sound},           {u"example"_qs, example},
        {u"name"_qs, name},
    };
}

VowelRowView vowelRowView(const VowelRule& rule, const S& s) {
    VowelRowView row;
    row.key = rule.key;
    // At most one of signs and fromText is filled; a rule without a source leaves both empty.
    if (rule.from && rule.from->startsWith(kDottedCircle)) {
        row.signs = signsOn(*rule.from);
    } else if (rule.from) {
        row.fromText = *rule.from;
    }
    row.glyph = rule.glyph;
    row.glyphSigns = signsOn(rule.glyph);
    row.factLabel = rule.consonant ? s.vowelHebrew() : s.vowelNikud();
    row.nikud = rule.nikud.of(s.lang()).value_or(QString());
    row.sound = rule.sound;
    row.example = rule.example;
    row.name = s.inReadingOrder(rule.name.of(s.lang()).value_or(QString()));
    return row;
}

QList<VowelRowView> vowelRows(const DecodingContent& content, const S& s) {
    QList<VowelRowView> rows;
    for (const QString& key : kTableKeys) {
        // A key the content lacks is skipped, so there may be fewer than 12 rows, still in table
        // order.
        if (const VowelRule* rule = content.vowels.find(key)) {
            rows.append(vowelRowView(*rule, s));
        }
    }
    return rows;
}

QList<VowelRowView> lkRows(const DecodingContent& content, const S& s) {
    QList<VowelRowView> rows;
    for (const auto& [key, rule] : content.vowels) {
        if (rule.lk) {
            rows.append(vowelRowView(rule, s));
        }
    }
    return rows;
}

VowelTable::VowelTable(QObject* parent) : QObject(parent) {}

void VowelTable::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void VowelTable::attach(AppContext* context) {
    // The first context stays: attaching again would connect twice and recompute twice per change.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    connect(context->strings(), &StringsProvider::changed, this, [this] { recompute(); });
    recompute();
}

void VowelTable::recompute() {
    const DecodingContent& content = context_->bundle()->reading;
    const S& s = context_->strings()->s();
    rows_ = toList(vowelRows(content, s));
    // Qualified, because inside the class the member lkRows() hides the free function.
    lkRows_ = toList(tirvanel::lkRows(content, s));
    // Emitted after both lists are replaced, so a handler never reads one new and one old.
    emit changed();
}

}  // namespace tirvanel
