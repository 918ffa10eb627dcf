/*
 * Declares the search tab's controller. It acts at once as the search bar's delegate and as the
 * table's data source and delegate, so a single object takes the typing, supplies the rows and
 * handles taps. The results live in searchData_, which the row count, the cells and the message
 * toggle all read. The outlet pointers stay null until the view is loaded. keyboardShown_ records
 * whether the table is currently shortened for the keyboard.
 */
#pragma once

#include "Ingredient.h"
#include "Platform/SearchBar.h"
#include "Platform/TableViewDataSource.h"
#include "Platform/ViewController.h"

#include <vector>

namespace platform {
// Only pointers and references to these types appear here, so forward declarations are enough.
class Notification;
class TableView;
class View;
} // namespace platform

// The root of the search tab: additives whose number begins with what is typed, looked up
// at every change of the text, with a message while nothing is found. The results table
// is shortened while the keyboard is up.
class SearchViewController : public platform::ViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate,
                             public platform::SearchBarDelegate {
public:
    // Used as the reuse identifier when cells are loaded, so it must match the name the cell is
    // found under.
    static inline const QString cellIdentifier = QStringLiteral("SearchIngredientTableViewCell");

    explicit SearchViewController(const QString& nibName = {});
    ~SearchViewController() override;

    // Upper case, without any E, hyphen or blank: "e-160 a" becomes "160A".
    static QString normalisedSearchText(const QString& text);

    const std::vector<Ingredient>& searchData() const { return searchData_; }
    // Replaces the list only: the table is not reloaded and the message view is not toggled, so a
    // caller must do both.
    void setSearchData(std::vector<Ingredient> searchData) { searchData_ = std::move(searchData); }
    platform::SearchBar* searchBar() const { return searchBar_; }
    platform::TableView* tableView() const { return tableView_; }
    platform::View* messageView() const { return messageView_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void searchAndReload(const QString& text);
    void search(const QString& text);
    void toggleMessageView();
    void setTableStyle();
    void registerForKeyboardNotifications();
    void keyboardWasShown(const platform::Notification& notification);
    void keyboardWasHidden(const platform::Notification& notification);

    void textDidChange(platform::SearchBar* searchBar, const QString& text) override;
    bool searchBarShouldBeginEditing(platform::SearchBar* searchBar) override;
    bool searchBarShouldEndEditing(platform::SearchBar* searchBar) override;
    void searchBarSearchButtonClicked(platform::SearchBar* searchBar) override;
    void searchBarCancelButtonClicked(platform::SearchBar* searchBar) override;

    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView* tableView,
                                 const platform::IndexPath& indexPath) override;

private:
    // Keyboard helpers. setTableHeight changes only the height and keeps the table's origin and
    // width.
    float keyboardOverlap(const platform::Notification& notification) const;
    void setTableHeight(float height);

    std::vector<Ingredient> searchData_;
    platform::SearchBar* searchBar_ = nullptr;
    platform::TableView* tableView_ = nullptr;
    // Starts false, so a did-hide arriving before any did-show leaves the table as it is.
    bool keyboardShown_ = false;
    platform::View* messageView_ = nullptr;
};
