/*
 * Starts each slide at fromX and ends it at the position found on the first enabling.
 */
#include "games/quizks/MoveXAnim.h"

void MoveXAnim::OnEnable()
{
    if (!originalPos)
        originalPos = LocalPosition();
    SetLocalPosition({fromX, originalPos->y()});
    Play(Move(this, *originalPos, duration).Ease(QEasingCurve::OutExpo));
}
