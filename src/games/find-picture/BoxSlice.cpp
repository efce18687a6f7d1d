/*
 * Cuts a picture into numbered pieces and animates them. BoxSliceTemplates turns a key into
 * layouts measured in shares of the picture, Build makes a SliceItem for each cell, and SetData
 * then hands out the questions, so Build must come first. A tap runs from ExecuteFirst through the
 * action set by the board to ChooseSlice, which tells the game and then recolours the pieces.
 * Pieces are matched by SliceInfo::index throughout.
 */
#include "games/find-picture/BoxSlice.h"

#include "platform/Tween.h"

namespace {

const QString BoxSliceKeyPrefix = "FindPicture_BoxSlice_";
constexpr double TintTime = 0.25;
constexpr double FlyTime = 0.25;
constexpr double FlyDistance = 1080;
// The shape of piece that the board aims at: a little wider than high.
constexpr double PieceAspect = 1.2;
const QColor Greyed = QColor::fromRgbF(0.5F, 0.5F, 0.5F);

// Rows of pieces, each as wide as the picture, with counts that differ by one at most.
BoxSliceTemplate InRows(int count, double aspect)
{
    int rows = 1;
    for (int candidate = 2; candidate <= count; ++candidate) {
        // With r rows a piece has the aspect `aspect * r * r / count`, and the logarithm makes
        // twice too wide as bad as twice too narrow. For 6 pieces and a picture of 1.5, two rows
        // give 1.0 and three give 2.25, so two win. A tie keeps the fewer rows.
        const auto miss = [&](int r) { return std::abs(std::log(aspect * r * r / count / PieceAspect)); };
        if (miss(candidate) < miss(rows))
            rows = candidate;
    }
    BoxSliceTemplate shapes;
    int placed = 0;
    for (int row = 0; row < rows; ++row) {
        // The first rows take the remainder: 7 pieces in 3 rows lie as 3, 2 and 2.
        const int inRow = count / rows + (row < count % rows ? 1 : 0);
        for (int column = 0; column < inRow; ++column, ++placed) {
            const QRectF cell(double(column) / inRow, double(row) / rows, 1.0 / inRow, 1.0 / rows);
            // Away from the middle of the picture, or upwards from the middle itself.
            const QPointF away(cell.center().x() - 0.5, 0.5 - cell.center().y());
            const double length = std::hypot(away.x(), away.y());
            // Scaled to length 1, so that every piece flies equally far.
            shapes.push_back({cell, length < 1e-6 ? QPointF(0, 1) : away / length});
        }
    }
    return shapes;
}

BoxSliceTemplate Transposed(BoxSliceTemplate shapes)
{
    for (SliceShape& shape : shapes) {
        shape.cell = QRectF(shape.cell.y(), shape.cell.x(), shape.cell.height(), shape.cell.width());
        // Cells measure y downwards but flight measures it upwards, hence the minus signs: a piece
        // from the top that flew up, (0, 1), now lies at the left and flies left, (-1, 0).
        shape.velocityOut = QPointF(-shape.velocityOut.y(), -shape.velocityOut.x());
    }
    return shapes;
}

} // namespace

QString BoxSliceKey(int count)
{
    return BoxSliceKeyPrefix + QString::number(count);
}

std::vector<BoxSliceTemplate> BoxSliceTemplates(const QString& key, double aspect)
{
    bool isCount = false;
    const int count = key.startsWith(BoxSliceKeyPrefix) ? key.mid(BoxSliceKeyPrefix.size()).toInt(&isCount) : 0;
    // Comparing with the rebuilt key turns away other spellings that toInt accepts, such as 07 or
    // +7.
    if (!isCount || count < 1 || count > MaxSlices || key != BoxSliceKey(count))
        return {};
    std::vector<BoxSliceTemplate> templates{InRows(count, aspect)};
    // Rows made for the inverse aspect become columns of this picture once the axes are swapped.
    const BoxSliceTemplate columns = Transposed(InRows(count, 1 / aspect));
    const auto cells = [](const BoxSliceTemplate& shapes) {
        QList<QRectF> all;
        for (const SliceShape& shape : shapes)
            all << shape.cell;
        // Transposing changes the order of the cells, so both lists are sorted before they are
        // compared. Four pieces at an aspect of 1.2 make the same 2 by 2 grid both ways, and only
        // one template is kept.
        std::ranges::sort(all, [](QRectF a, QRectF b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        return all;
    };
    if (cells(columns) != cells(templates.front()))
        templates.push_back(columns);
    return templates;
}

void SliceItem::SetData(const SliceInfo& data, Action onAction)
{
    _data = data;
    _onAction = std::move(onAction);
    // Enable tints back to the colour found here, so this must run after the tone is set and
    // before the piece is greyed.
    _cachedColor = face->Color();
    indexLabel->SetText(QString::number(data.index + 1));
}

void SliceItem::ExecuteFirst()
{
    if (_onAction)
        _onAction(_data);
}

void SliceItem::Enable()
{
    Play(Tint(face, _cachedColor, TintTime));
}

void SliceItem::Disable()
{
    Play(Tint(face, Greyed, TintTime));
}

void SliceItem::Open()
{
    _opened = true;
    // It also fades, so that it is out of sight on the widest screens too.
    Sequence()
        .Then(Move(container, container->LocalPosition() + velocityOut * FlyDistance, FlyTime))
        .With(Fade(container, 0, FlyTime));
}

void BoxSlice::Build(const BoxSliceTemplate& shapes)
{
    for (const SliceShape& shape : shapes) {
        auto* item = Instantiate<SliceItem>(piece, this);
        // The pieces made so far stay, and SetData copes with having fewer pieces than questions.
        if (!item)
            return;
        item->setSize(QSizeF(shape.cell.width() * width(), shape.cell.height() * height()));
        // Cells count from the top left corner, positions from the centre with y upwards: on a
        // board of 800 by 600, a cell centred at (0.25, 0.25) goes to (-200, 150).
        item->SetLocalPosition({(shape.cell.center().x() - 0.5) * width(), (0.5 - shape.cell.center().y()) * height()});
        item->velocityOut = shape.velocityOut;
        item->SetTone(int(items.size()));
        items << item;
    }
}

void BoxSlice::SetData(const std::vector<SliceInfo>& slices, SliceItem::Action action)
{
    _onSliceChoose = std::move(action);
    for (int k = 0; k < std::min<qsizetype>(items.size(), std::ssize(slices)); ++k)
        items[k]->SetData(slices[k], [this](const SliceInfo& slice) { ChooseSlice(slice); });
}

void BoxSlice::ChooseSlice(const SliceInfo& slice)
{
    // Called through a copy, so the running action survives if _onSliceChoose is replaced
    // meanwhile.
    if (const SliceItem::Action choose = _onSliceChoose)
        choose(slice);
    for (SliceItem* item : GetItemsActive())
        item->Data().index == slice.index ? item->Enable() : item->Disable();
}

void BoxSlice::EnableAll()
{
    for (SliceItem* item : GetItemsActive()) {
        if (!item->Opened())
            item->Enable();
    }
}

void BoxSlice::Open(const SliceInfo& slice)
{
    for (SliceItem* item : GetItemsActive()) {
        if (item->Data().index == slice.index) {
            item->Open();
            return;
        }
    }
}

void BoxSlice::OpenAll()
{
    for (SliceItem* item : GetItemsActive()) {
        // Open adds its distance to the container's current position, so a second call would send
        // a flying piece further.
        if (!item->Opened())
            item->Open();
    }
}

QList<SliceItem*> BoxSlice::GetItemsActive() const
{
    QList<SliceItem*> active;
    for (SliceItem* item : items) {
        if (item->IsActive())
            active << item;
    }
    return active;
}
