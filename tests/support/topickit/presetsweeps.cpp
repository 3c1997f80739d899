/*
 * Settles a sweep's size from one environment variable and the name of the options.
 */
#include "presetsweeps.h"

#include "topickit.h"

#include <QtGlobal>

#include <algorithm>

bool fullSweepsAsked()
{
    // An unset variable, or one that is no number, reads as 0 and leaves full sweeps off.
    return qEnvironmentVariableIntValue("OMNARO_FULL_SWEEPS") == 1;
}

bool isPresetOptions(const MTopicOptions& options)
{
    const QList<MTopicOptions> presets = topicPresets();
    return std::any_of(presets.begin(), presets.end(),
                       [&options](const MTopicOptions& preset) { return preset.name == options.name; });
}

int sweptQuestions(const MTopicOptions& options, int asked)
{
    return fullSweepsAsked() && isPresetOptions(options) ? std::max(asked, kFullSweepQuestions) : asked;
}
