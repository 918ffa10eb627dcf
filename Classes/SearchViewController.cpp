/*
 * Runs the search tab. Each text change is normalised and looked up in the catalogue, searchData_
 * is replaced, and the table is reloaded, with the message view shown while the list is empty. A
 * catalogue failure raises an alert, but the returned list still replaces the old one. Keyboard
 * notifications shorten and restore the table's height, and keyboardShown_ pairs each shrink with
 * one restore. The controller observes those notifications from viewDidLoad and removes itself on
 * destruction.
 */
#include "SearchViewController.h"

#include "CatalogueFailureAlert.h"
#include "CellLoader.h"
#include "IngredientDataController.h"
#include "IngredientViewController.h"
#include "Platform/ClassRegistry.h"
#include "Platform/NavigationController.h"
#include "Platform/NotificationCenter.h"
#include "Platform/TableView.h"
#include "SearchIngredientTableViewCell.h"
#include "SelectedRow.h"
#include "TipsController.h"

PLATFORM_REGISTER_CLASS(SearchViewController)

SearchViewController::SearchViewController(const QString& nibName) : ViewController(nibName) {
    outlet("searchBar", searchBar_);
    outlet("tableView", tableView_);
    outlet("messageView", messageView_);
}

SearchViewController::~SearchViewController() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Every E is removed, not only a leading one. "e 100-a" becomes "E 100-A", then " 100-A", " 100A"
// and finally "100A".
QString SearchViewController::normalisedSearchText(const QString& text) {
    QString normalised = text.toUpper();
    normalised.remove(QLatin1Char('E'));
    normalised.remove(QLatin1Char('-'));
    normalised.remove(QLatin1Char(' '));
    return normalised;
}

void SearchViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    TipsController::showTip(
        QStringLiteral("Search"),
        QStringLiteral(
            "You can search for E-numbers by entering a number in the search bar above."));
    setTableStyle();
    setTitle(QStringLiteral("Search"));
    searchBar_->setAutocorrectionType(platform::TextAutocorrectionType::Yes);
    // Starting from an empty list makes the message view show before anything is typed.
    setSearchData({});
    toggleMessageView();
    // Observing is set up before the bar becomes first responder, so the keyboard's did-show from
    // the next line is seen and the table is shortened.
    registerForKeyboardNotifications();
    searchBar_->becomeFirstResponder();
}

void SearchViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    SelectedRow::deselect(tableView_);
}

void SearchViewController::setTableStyle() {
    tableView_->setBackgroundColor(Qt::transparent);
    view()->setBackgroundColor(Qt::transparent);
}

void SearchViewController::textDidChange(platform::SearchBar*, const QString& text) {
    searchAndReload(normalisedSearchText(text));
}

void SearchViewController::searchAndReload(const QString& text) {
    search(text);
    toggleMessageView();
    tableView_->reloadData();
}

void SearchViewController::search(const QString& text) {
    searchData_.clear();
    IngredientDataController dataController;
    // search is public and may get text that skipped normalisation; upper-casing here covers only
    // the case, so any E, hyphen or blank stays in that text.
    searchData_ = dataController.loadIngredientsByNumber(text.toUpper());
    // The alert shows only on failure, and searchData_ is assigned either way.
    CatalogueFailureAlert::showIf(dataController.loadFailed());
}

void SearchViewController::toggleMessageView() {
    messageView_->setHidden(!searchData_.empty());
}

bool SearchViewController::searchBarShouldBeginEditing(platform::SearchBar* searchBar) {
    // The cancel button shows while editing and is hidden again in searchBarShouldEndEditing.
    searchBar->setShowsCancelButton(true, true);
    return true;
}

bool SearchViewController::searchBarShouldEndEditing(platform::SearchBar* searchBar) {
    searchBar->setShowsCancelButton(false, true);
    return true;
}

void SearchViewController::searchBarSearchButtonClicked(platform::SearchBar* searchBar) {
    // Resigning ends editing, which hides the cancel button through searchBarShouldEndEditing.
    searchBar->resignFirstResponder();
}

void SearchViewController::searchBarCancelButtonClicked(platform::SearchBar* searchBar) {
    searchBar->resignFirstResponder();
}

int SearchViewController::numberOfRowsInSection(platform::TableView*, int) {
    return static_cast<int>(searchData_.size());
}

platform::TableViewCell*
SearchViewController::cellForRowAtIndexPath(platform::TableView* tableView,
                                            const platform::IndexPath& indexPath) {
    auto* cell = CellLoader::reusableCell<SearchIngredientTableViewCell>(tableView, cellIdentifier);
    cell->setCell(searchData_.at(indexPath.row));
    return cell;
}

void SearchViewController::didSelectRowAtIndexPath(platform::TableView*,
                                                   const platform::IndexPath& indexPath) {
    navigationController()->pushViewController(
        IngredientViewController::forIngredientId(searchData_.at(indexPath.row).id()), true);
}

void SearchViewController::registerForKeyboardNotifications() {
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, &SearchViewController::keyboardWasShown,
                       platform::KeyboardDidShowNotification);
    center.addObserver(this, &SearchViewController::keyboardWasHidden,
                       platform::KeyboardDidHideNotification);
}

float SearchViewController::keyboardOverlap(const platform::Notification& notification) const {
    const auto keyboard =
        notification.userInfo().value(platform::KeyboardBoundsUserInfoKey).value<platform::Rect>();
    // The part of the keyboard not already taken by the search bar and 5 points. A 216-point
    // keyboard over a 44-point bar gives 216 - 49 = 167 points.
    return keyboard.height() - (searchBar_->frame().height() + 5);
}

void SearchViewController::setTableHeight(float height) {
    platform::Rect frame = tableView_->frame();
    frame.size.height = height;
    tableView_->setFrame(frame);
}

void SearchViewController::keyboardWasShown(const platform::Notification& notification) {
    // A second did-show in a row is ignored, so the table is shortened only once.
    if (keyboardShown_)
        return;
    setTableHeight(tableView_->frame().height() - keyboardOverlap(notification));
    keyboardShown_ = true;
}

void SearchViewController::keyboardWasHidden(const platform::Notification& notification) {
    // Only a table shortened for the keyboard gets its height back: a second did-hide in a
    // row must not stretch it past its frame.
    if (!keyboardShown_)
        return;
    setTableHeight(tableView_->frame().height() + keyboardOverlap(notification));
    keyboardShown_ = false;
}
