#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

namespace tirvanel {

class AppContext;

// The settings screen's derived texts: the share text, the update row and
// the version line, rebuilt when the language or the update check changes.
// Made by QML, it finds the application through its engine; tests attach one.
class SettingsPage : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString shareText READ shareText NOTIFY changed FINAL)
    // False where this copy never checks for updates: the row is hidden.
    Q_PROPERTY(bool updateShown READ updateShown NOTIFY changed FINAL)
    Q_PROPERTY(QString updateLine READ updateLine NOTIFY changed FINAL)
    // "" while the installed version is unknown.
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY changed FINAL)
    // The segments, maps {"value", "label"} and for the theme also "icon".
    Q_PROPERTY(QVariantList languageOptions READ languageOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList themeOptions READ themeOptions NOTIFY changed FINAL)
    // The reading sizes, smallest first: {"value", "label", "glyph",
    // "glyphScale"}, the glyph drawn at its size's scale.
    Q_PROPERTY(QVariantList readingSizeOptions READ readingSizeOptions NOTIFY changed FINAL)
    // A few words of Yiddish that show the chosen reading size.
    Q_PROPERTY(QString readingSample READ readingSample CONSTANT FINAL)

public:
    explicit SettingsPage(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    // Starts following the application's nodes (tests call it directly).
    // Reading the update state is its first read: the automatic check may run.
    void attach(AppContext* context);

    QString shareText() const { return shareText_; }
    bool updateShown() const { return updateShown_; }
    QString updateLine() const { return updateLine_; }
    QString versionLine() const { return versionLine_; }
    static QVariantList languageOptions();
    QVariantList themeOptions() const { return themeOptions_; }
    QVariantList readingSizeOptions() const { return readingSizeOptions_; }
    static QString readingSample();

    // Opens the found update's download, otherwise checks again at once.
    Q_INVOKABLE void updateTapped();

signals:
    void changed();

private:
    void recompute();

    AppContext* context_ = nullptr;
    QString shareText_;
    bool updateShown_ = false;
    QString updateLine_;
    QString versionLine_;
    QVariantList themeOptions_;
    QVariantList readingSizeOptions_;
};

}  // namespace tirvanel
