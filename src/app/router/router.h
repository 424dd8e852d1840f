#pragma once

#include "app/router/route_match.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace tirvanel {

// The page stack of the current location as a list model: a navigation keeps
// the pages whose keys it shares with the old stack (their state survives)
// and replaces the rest.
class PageStack : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the router")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role { NameRole = Qt::UserRole + 1, LocationRole, KeyRole, ParamsRole, ExtraRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(pages_.size()); }
    const QList<Page>& pages() const { return pages_; }
    void setPages(const QList<Page>& pages);

signals:
    void countChanged();

private:
    QList<Page> pages_;
};

// Where the application is: the location and the pages it builds.
class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString location READ location NOTIFY locationChanged FINAL)
    Q_PROPERTY(PageStack* pages READ pages CONSTANT FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY locationChanged FINAL)

public:
    // Not default-constructible, so QML asks create() for the application's.
    explicit Router(QObject* parent);

    static Router* create(QQmlEngine* engine, QJSEngine*);

    QString location() const { return location_; }
    PageStack* pages() { return &pages_; }
    bool canGoBack() const { return pages_.count() > 1 || location_ != u"/"; }

    // Sets the location; `extra` travels with it to the last page.
    Q_INVOKABLE void go(const QString& location, const QStringList& extra = {});
    // Puts the last page of `location` over the pages shown now, so that going
    // back returns to the page that opened it, as it was.
    Q_INVOKABLE void push(const QString& location, const QStringList& extra = {});
    // Off the page pushed last; otherwise to the parent location (home from
    // an unknown location).
    Q_INVOKABLE void back();

signals:
    void locationChanged();

private:
    void setLocation(const QString& location);

    QString location_;
    PageStack pages_;
    QStringList pushedFrom_;  // the locations under the pushed pages, oldest first
};

}  // namespace tirvanel
