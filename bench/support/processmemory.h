#pragma once

// The process's memory as Linux reports it in /proc/self/status, in MiB:
// field is "VmRSS:" (resident now) or "VmHWM:" (resident at the peak); 0
// where the file or the field is missing.

#include <QByteArray>
#include <QFile>

inline double processMemoryMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}
