#pragma once

#include "Platform/OutletTarget.h"
#include "Platform/View.h"

class QVariantAnimation;

namespace platform {

class Label;
class TableView;

enum class TableViewCellStyle { Default = 0 };
enum class TableViewCellAccessoryType {
    None = 0,
    DisclosureIndicator = 1,
    DetailDisclosureButton = 2,
    Checkmark = 3
};
enum class TableViewCellSelectionStyle { None = 0, Blue = 1, Gray = 2 };

// One row of a table. Plain rows use the default style's text label; custom rows are
// subclasses laid out in an interface file named after the class, whose outlets bind
// to the file's objects.
class TableViewCell : public View, public OutletTarget {
    Q_OBJECT
    Q_PROPERTY(QString reuseIdentifier READ reuseIdentifier WRITE setReuseIdentifier)
    Q_PROPERTY(int accessoryType READ accessoryTypeValue WRITE setAccessoryTypeValue)
    Q_PROPERTY(int selectionStyle READ selectionStyleValue WRITE setSelectionStyleValue)

public:
    static constexpr float AccessoryWidth = 30;

    explicit TableViewCell(QWidget* parent = nullptr);
    TableViewCell(TableViewCellStyle style, const QString& reuseIdentifier);
    ~TableViewCell() override;

    const QString& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }

    // The default style's label, made on first use.
    Label* textLabel();

    TableViewCellAccessoryType accessoryType() const { return accessory_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // Called when the table hands the cell out again.
    virtual void prepareForReuse();

protected:
    void drawRect(const Rect& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    void touchesBegan(const std::vector<Touch>& touches, const Event& event) override;
    void touchesMoved(const std::vector<Touch>& touches, const Event& event) override;
    void touchesEnded(const std::vector<Touch>& touches, const Event& event) override;

private:
    TableView* table() const;
    void showSelection(qreal strength);
    // Whether the selection colour is on show, with the labels highlighted on it.
    bool isLit() const;
    void drawAccessory(QPainter& painter, const Rect& rect) const;
    void layoutTextLabel();
    int accessoryTypeValue() const { return static_cast<int>(accessory_); }
    void setAccessoryTypeValue(int v) {
        setAccessoryType(static_cast<TableViewCellAccessoryType>(v));
    }
    int selectionStyleValue() const { return static_cast<int>(selectionStyle_); }
    void setSelectionStyleValue(int v) {
        setSelectionStyle(static_cast<TableViewCellSelectionStyle>(v));
    }

    QString reuseIdentifier_;
    Label* textLabel_ = nullptr;
    TableViewCellAccessoryType accessory_ = TableViewCellAccessoryType::None;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Blue;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pressed_ = false;
    qreal selectionStrength_ = 0;
    QVariantAnimation* fade_ = nullptr;
};

} // namespace platform
