#pragma once

// A developer's aid: one question in its four printed forms side by side
// (free response and multiple choice, answer hidden and revealed) and, for
// a math-object question, the special options it uses. Nothing in the
// program opens it; developers call MQuestion::inspect while debugging. The
// question itself is never changed: copies are rendered.

#include <QStringList>

#include <memory>

class MQuestion;
class QDialog;

// The window, laid out and not yet run; the caller owns it. specialOptions
// is null for a question that has none to list.
std::unique_ptr<QDialog> makeInspectionWindow(const MQuestion& question, const QStringList* specialOptions);
