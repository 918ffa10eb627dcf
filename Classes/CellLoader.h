#pragma once

#include "Platform/InterfaceLoader.h"
#include "Platform/TableView.h"

#include <QString>

// A list's custom rows: a cell the table has free for reuse under the identifier, or
// else a new one from the interface file of that name, which bears the cell class's name.
class CellLoader {
public:
    template <class Cell>
    static Cell* reusableCell(platform::TableView* table, const QString& identifier) {
        if (auto* reused =
                dynamic_cast<Cell*>(table->dequeueReusableCellWithIdentifier(identifier)))
            return reused;
        return platform::InterfaceLoader::objectOfClass<Cell>(identifier);
    }
};
