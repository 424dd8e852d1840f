#pragma once

#include "core/content/content_bundle.h"

#include <QStringList>
#include <memory>

namespace tirvanel::test {

// A text of `passages` passages "<slug>/01" onwards, nothing else.
inline TextDoc textWithPassages(const QString& id, const QString& slug, int passages) {
    TextDoc doc;
    doc.id = id;
    for (int n = 1; n <= passages; ++n) {
        doc.passages.push_back(
            Passage{.id = slug + u"/0"_qs + QString::number(n), .from = {}, .to = {}});
    }
    return doc;
}

// Texts in bundle order: zeta (two passages), the first-release text, an
// empty text and alpha. Listed: bereishis, zeta, alpha.
inline std::shared_ptr<const ContentBundle> catalogueBundle() {
    const auto text = textWithPassages;
    auto bundle = std::make_shared<ContentBundle>();
    bundle->texts = {text(u"tx_zeta"_qs, u"zeta"_qs, 2),
                     text(u"tx_bereishis_5752"_qs, u"bereishis-5752"_qs, 1),
                     text(u"tx_empty"_qs, u"empty"_qs, 0), text(u"tx_alpha"_qs, u"alpha"_qs, 1)};
    return bundle;
}

// The listed ids as they are stored (sorted by code units).
inline const QString kAllSorted = u"[\"tx_alpha\",\"tx_bereishis_5752\",\"tx_zeta\"]"_qs;

}  // namespace tirvanel::test
