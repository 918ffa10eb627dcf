#pragma once

#include "HalalStatus.h"

#include <QString>
#include <optional>

// One catalogue additive. The full form carries every field; the short form, made from
// two-column rows for recognition, carries only the id and the number.
class Ingredient {
public:
    // Full form.
    Ingredient(int id, const char* number, const char* name, HalalStatus halalStatus,
               int categoryId, int subCategoryId);
    // Short form.
    Ingredient(int id, const char* number);

    std::optional<int> id() const { return id_; }
    const QString& number() const { return number_; }
    // Null (isNull()) in the short form.
    const QString& name() const { return name_; }
    HalalStatus halalStatus() const { return halalStatus_; }
    std::optional<int> categoryId() const { return categoryId_; }
    std::optional<int> subCategoryId() const { return subCategoryId_; }

    void setId(std::optional<int> id) { id_ = id; }
    void setNumber(const QString& number) { number_ = number; }
    void setName(const QString& name) { name_ = name; }
    void setHalalStatus(HalalStatus halalStatus) { halalStatus_ = halalStatus; }
    void setCategoryId(std::optional<int> categoryId) { categoryId_ = categoryId; }
    void setSubCategoryId(std::optional<int> subCategoryId) { subCategoryId_ = subCategoryId; }

private:
    std::optional<int> id_;
    QString number_;
    QString name_;
    HalalStatus halalStatus_ = HalalStatus::Unknown;
    std::optional<int> categoryId_;
    std::optional<int> subCategoryId_;
};
