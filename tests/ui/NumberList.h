// A pooled list of numbers, for the tests.
#pragma once

#include "ui/lists/BaseBox.h"

class NumberItem : public ZOR_BASE_ITEM(int)
{
    Q_OBJECT
};

class NumberList : public ZOR_BASE_BOX(NumberItem, int)
{
    Q_OBJECT

public:
    void ShowNewItem(NumberItem* item) override { shownAnew.append(*item->Data()); }

    QList<int> shownAnew;
};
