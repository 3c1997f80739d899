#!/usr/bin/env bash
# The kit's cue rule (tests/support/topickit/choicelooks.h) over every
# declared topic and preset at 1,000 questions each: one line per topic,
# preset and look in which some choice stood alone (see
# tests/AppSpecific/topics/choicecuesurvey.cpp for the columns), sorted.
#
#   tools/choice-cues.sh SURVEY_BINARY [CLASS...] > cues.txt
#
# SURVEY_BINARY is topics_choice_cue_survey (a build with
# -DOMNARO_BUILD_TESTS=ON). QUESTIONS (1000), PARALLEL (nproc) and
# EXAMPLES (set: a few questions under each line) change the run.
set -euo pipefail

survey=${1:?usage: tools/choice-cues.sh SURVEY_BINARY [CLASS...]}
shift
questions=${QUESTIONS:-1000}
parallel=${PARALLEL:-$(nproc)}
examples=()
if [[ -n ${EXAMPLES:-} ]]; then
    examples=(--examples)
fi
export QT_QPA_PLATFORM=offscreen

if [[ $# -gt 0 ]]; then
    classes=("$@")
else
    mapfile -t classes < <("$survey" --list)
fi
printf '%s\n' "${classes[@]}" |
    xargs -P "$parallel" -I{} "$survey" --questions "$questions" "${examples[@]}" {} 2>/dev/null |
    if [[ -n ${EXAMPLES:-} ]]; then cat; else sort; fi
