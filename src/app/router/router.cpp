/*
 * Keeps the current location and the page stack in step. go() rebuilds the stack from a location,
 * push() lays one page on top and remembers where it came from, and back() undoes the last push or
 * goes to the parent. The stack changes before locationChanged() is emitted, so its handlers
 * already find the new pages.
 */
#include "app/router/router.h"

#include "app/app_context.h"

namespace tirvanel {

int PageStack::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PageStack::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Page& page = pages_[index.row()];
    switch (role) {
        case NameRole:
            return page.name;
        case LocationRole:
            return page.location;
        case KeyRole:
            return page.key;
        case ParamsRole:
            return page.params;
        case ExtraRole:
            return page.extra;
        default:
            return {};
    }
}

QHash<int, QByteArray> PageStack::roleNames() const {
    return {{NameRole, "name"},
            {LocationRole, "location"},
            {KeyRole, "key"},
            {ParamsRole, "params"},
            {ExtraRole, "extra"}};
}

// Keeps the leading pages whose key and extra both agree, then removes and inserts only the rest.
// From home, study, game to home, study, two rows are kept and row 2 is removed. Kept rows retain
// their old Page values.
void PageStack::setPages(const QList<Page>& pages) {
    qsizetype kept = 0;
    while (kept < pages_.size() && kept < pages.size() && pages_[kept].key == pages[kept].key &&
           pages_[kept].extra == pages[kept].extra) {
        ++kept;
    }
    const int before = count();
    if (kept < pages_.size()) {
        // Views need these begin and end calls around the change itself, and the row ranges
        // include their last row.
        beginRemoveRows({}, static_cast<int>(kept), before - 1);
        pages_.resize(kept);
        endRemoveRows();
    }
    if (kept < pages.size()) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(pages.size()) - 1);
        pages_.append(pages.mid(kept));
        endInsertRows();
    }
    if (count() != before) {
        emit countChanged();
    }
}

Router::Router(QObject* parent) : QObject(parent) {
    // Starts the application on the home page, so the stack is not empty.
    go(u"/"_qs);
}

Router* Router::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->router();
}

void Router::go(const QString& location, const QStringList& extra) {
    // The stack is rebuilt from the location alone, so earlier pushes have nothing left to return
    // to.
    pushedFrom_.clear();
    pages_.setPages(matchLocation(location, extra));
    setLocation(location);
}

void Router::push(const QString& location, const QStringList& extra) {
    if (location == location_) {
        return;
    }
    QList<Page> pages = pages_.pages();
    // Only the top page is taken; the parents of that location are not added.
    pages.append(matchLocation(location, extra).last());
    pushedFrom_.append(location_);
    pages_.setPages(pages);
    setLocation(location);
}

void Router::back() {
    if (pushedFrom_.isEmpty()) {
        go(parentLocation(location_));
        return;
    }
    QList<Page> pages = pages_.pages();
    pages.removeLast();
    pages_.setPages(pages);
    // pushedFrom_ holds one entry per pushed page, so both lists must shrink together.
    setLocation(pushedFrom_.takeLast());
}

void Router::setLocation(const QString& location) {
    if (location_ != location) {
        location_ = location;
        emit locationChanged();
    }
}

}  // namespace tirvanel
