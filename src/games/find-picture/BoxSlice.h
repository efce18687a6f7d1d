// The board of numbered pieces that hides the picture of find the picture. A right answer sends a piece flying off.
#pragma once

#include "games/frame/Questions.h"
#include "platform/Graphic.h"
#include "ui/controls/Label.h"

struct FindPictureQuestion
{
    QString question{};
    std::vector<AnswerInfo> answer{};
    // Set on the main question only.
    QString imagePath{};
};

// One piece: its question, and its number counted from 0.
struct SliceInfo
{
    FindPictureQuestion question{};
    int index = 0;
};

// Where a piece lies on the picture, as a share of the picture's width and height from its top left corner, and the
// way it flies off.
struct SliceShape
{
    QRectF cell;
    QPointF velocityOut;
};
using BoxSliceTemplate = std::vector<SliceShape>;

constexpr int MaxSlices = 16;
// The key that the boards of `count` pieces stand under: "FindPicture_BoxSlice_" and the count.
QString BoxSliceKey(int count);
// The boards under a key of that form: every way one generator cuts a picture of this width to height into that many
// pieces that cover it without gaps, in rows, and in columns where that differs. None for a count below 1 or above
// MaxSlices, or any other key.
std::vector<BoxSliceTemplate> BoxSliceTemplates(const QString& key, double aspect);

class SliceItem : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The piece that is seen, tapped and sent flying.
    ZOR_FIELD(SceneObject*, container)
    ZOR_FIELD(Graphic*, face)
    ZOR_FIELD(Label*, indexLabel)
    ZOR_FIELD(QPointF, velocityOut)
    // Picks the piece's colour in the layout.
    ZOR_STATE(int, tone, Tone)

public:
    using Action = std::function<void(const SliceInfo&)>;

    void SetData(const SliceInfo& data, Action onAction);
    const SliceInfo& Data() const { return _data; }
    bool Opened() const { return _opened; }

    Q_INVOKABLE void ExecuteFirst();
    void Enable();
    void Disable();
    void Open();

private:
    SliceInfo _data;
    Action _onAction;
    QColor _cachedColor;
    bool _opened = false;
};

class BoxSlice : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The layout of one piece, which the board copies for each.
    ZOR_FIELD(QQmlComponent*, piece)

public:
    // Cuts the board into pieces as the template says.
    void Build(const BoxSliceTemplate& shapes);
    void SetData(const std::vector<SliceInfo>& slices, SliceItem::Action action);
    // The chosen piece keeps its colour and the others grey.
    void ChooseSlice(const SliceInfo& slice);
    void EnableAll();
    void Open(const SliceInfo& slice);
    void OpenAll();
    QList<SliceItem*> GetItemsActive() const;

private:
    QList<SliceItem*> items;
    SliceItem::Action _onSliceChoose;
};
