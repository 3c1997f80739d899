#pragma once

// Reading a log file the way a test compares it: line by line, each line
// without its "MM/dd/yy hh:mm:ss  " time stamp.

#include <QFile>
#include <QStringList>

inline QStringList logLinesWithoutTimeStamps(const QString& path)
{
    constexpr int kTimeStampLength = 19;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.mid(kTimeStampLength);
    return lines;
}
