/*
 * Makes a set for each preset, fills it from the seed and notes the count wanted beside the count
 * made; the shortfalls are then read from those notes alone.
 */
#include "presetfill.h"

#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "generators/msynchronousfill.h"
#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <algorithm>

QList<MPresetFill> fillPresets(const char* className, const QList<MTopicOptions>& presets, unsigned seed)
{
    QList<MPresetFill> fills;
    for (const MTopicOptions& preset : presets) {
        MPresetFill fill;
        fill.preset = preset.name;
        MTopicSetPtr set = newTopicSet(className, preset);
        if (!set) {
            // Both counts stay 0, so the list still has one entry for each preset, in order.
            fills << fill;
            continue;
        }
        const MQueryOptions* dialog = set->getOptionsDialog();
        // A dialog count of 10 gives 20 and one of 30 gives 30; without a dialog it is 20.
        fill.wanted = std::max(dialog ? dialog->m_nNumQuestions : 0, kPresetFillLeast);
        set->setQuestionType(kQuestionMultipleChoice);
        // Seeded again for each preset, so that its result does not hang on the presets filled
        // before it.
        threadSrand(seed);
        fill.made = acceptNewQuestions(*set, fill.wanted);
        fills << fill;
    }
    flushDeferredDeletes();
    return fills;
}

QList<MPresetFill> fillPresets(const char* className, unsigned seed)
{
    return fillPresets(className, topicPresets(), seed);
}

QStringList presetFillShortfalls(const QList<MPresetFill>& fills)
{
    QStringList shortfalls;
    for (const MPresetFill& fill : fills) {
        if (fill.made < fill.wanted)
            shortfalls << QStringLiteral("%1: %2 of %3 distinct questions").arg(fill.preset).arg(fill.made).arg(fill.wanted);
    }
    return shortfalls;
}
