/*
 * Holds one category row: an id, a name, a range start and end, and whether it has subcategories.
 * Every field but the name is optional, each with a getter and a setter.
 */
#pragma once

#include <QString>
#include <optional>

// One additive category, the first level of browsing.
class Category {
public:
    // The constructor fills every optional, so one is empty only after its setter is given
    // std::nullopt.
    Category(int id, const char* name, int rangeStart, int rangeEnd, int hasSubCategories);

    std::optional<int> id() const { return id_; }
    const QString& name() const { return name_; }
    std::optional<int> rangeStart() const { return rangeStart_; }
    std::optional<int> rangeEnd() const { return rangeEnd_; }
    bool hasSubCategories() const { return hasSubCategories_; }

    void setId(std::optional<int> id) { id_ = id; }
    void setName(const QString& name) { name_ = name; }
    void setRangeStart(std::optional<int> rangeStart) { rangeStart_ = rangeStart; }
    void setRangeEnd(std::optional<int> rangeEnd) { rangeEnd_ = rangeEnd; }
    void setHasSubCategories(bool hasSubCategories) { hasSubCategories_ = hasSubCategories; }

private:
    std::optional<int> id_;
    QString name_;
    std::optional<int> rangeStart_;
    std::optional<int> rangeEnd_;
    bool hasSubCategories_ = false;
};
