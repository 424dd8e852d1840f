#pragma once

#include "driven_app.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace tirvanel::test {

// One driven application on a profile of its own, with the commands and
// reads every end-to-end test needs.
class DriveFixture : public ::testing::Test {
protected:
    static std::string text(const QJsonObject& object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    }

    // A set in a stable order, readable in a failure.
    static std::string listed(const QSet<QString>& values) {
        QStringList sorted(values.begin(), values.end());
        sorted.sort();
        return sorted.join(u" | "_qs).toStdString();
    }

    static QJsonObject ok() { return QJsonObject{{u"ok"_qs, true}}; }

    // Starts the application on this fixture's profile with `arguments` added.
    void start(const QStringList& arguments) {
        ASSERT_TRUE(profile_.isValid());
        app_ =
            std::make_unique<DrivenApp>(QStringList{u"--profile"_qs, profile_.path()} + arguments);
        ASSERT_TRUE(app_->started()) << app_->startError().toStdString();
    }

    void TearDown() override {
        if (HasFailure() && app_) {
            std::cerr << "stderr of the application:\n" << app_->errorOutput().toStdString();
        }
    }

    QJsonObject send(const QString& line) { return app_->send(line.toUtf8()); }

    // Sends a command that should answer ok; the failure names the command
    // and the answer.
    ::testing::AssertionResult does(const QString& line) {
        const QJsonObject answer = send(line);
        if (answer == ok()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << line.toStdString() << " -> " << text(answer);
    }

    // The visible keyed items now, by key (the first of each key).
    std::map<QString, QJsonObject> items() {
        const QJsonObject answer = send(u"items"_qs);
        std::map<QString, QJsonObject> byKey;
        for (const QJsonValue& value : answer.value(u"items"_qs).toArray()) {
            const QJsonObject item = value.toObject();
            byKey.emplace(item.value(u"key"_qs).toString(), item);
        }
        return byKey;
    }

    static QString textOf(const std::map<QString, QJsonObject>& items, const QString& key) {
        const auto found = items.find(key);
        return found == items.end() ? QString() : found->second.value(u"text"_qs).toString();
    }

    // The option texts of the question on screen, "option-0" onwards.
    static QStringList options(const std::map<QString, QJsonObject>& items) {
        QStringList texts;
        while (items.contains(u"option-%1"_qs.arg(texts.size()))) {
            texts.append(textOf(items, u"option-%1"_qs.arg(texts.size())));
        }
        return texts;
    }

    // Skips the guided tour that a first visit shows once its first frame is up.
    void skipTour() {
        ASSERT_TRUE(does(u"wait coach-skip"_qs));
        ASSERT_TRUE(does(u"tap coach-skip"_qs));
        ASSERT_TRUE(does(u"gone coach-card"_qs));
    }

    // Every stored preference.
    QJsonObject prefs() {
        const QJsonObject answer = send(u"prefs"_qs);
        const QJsonObject values = answer.value(u"prefs"_qs).toObject();
        EXPECT_FALSE(values.isEmpty()) << text(answer);
        return values;
    }

    // The stored value of a preference that holds a JSON document.
    static QJsonObject storedDocument(const QJsonObject& prefs, const QString& key) {
        return QJsonDocument::fromJson(prefs.value(key).toString().toUtf8()).object();
    }

    QTemporaryDir profile_;
    std::unique_ptr<DrivenApp> app_;
};

}  // namespace tirvanel::test
