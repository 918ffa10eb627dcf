#pragma once

#include <QString>

// One fact of the about screen: what it is and what it says.
class NameValue {
public:
    NameValue(const QString& name, const QString& value);

    const QString& name() const { return name_; }
    const QString& value() const { return value_; }
    void setName(const QString& name) { name_ = name; }
    void setValue(const QString& value) { value_ = value; }

private:
    QString name_;
    QString value_;
};
