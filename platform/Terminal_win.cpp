#include "Terminal.h"

#include <qt_windows.h>

namespace kavo {

namespace {

bool isUsable(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool writeToConsole(HANDLE console, const QString &text)
{
    DWORD written = 0;
    return WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written,
                         nullptr)
        && written == DWORD(text.size());
}

bool writeToFile(HANDLE file, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    DWORD written = 0;
    return WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
        && written == DWORD(bytes.size());
}

}  // namespace

TerminalWrite writeToTerminal(TerminalStream stream, const QString &text)
{
    // A console shows UTF-16 as it is; a file or a pipe gets UTF-8.
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    HANDLE handle = GetStdHandle(stream == TerminalStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (isUsable(handle)) {
        DWORD mode = 0;
        const bool written = GetConsoleMode(handle, &mode) ? writeToConsole(handle, lines) : writeToFile(handle, lines);
        return written ? TerminalWrite::Written : TerminalWrite::Failed;
    }
    // Started from a command prompt, whose console a windowed program is
    // not given but may join.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return TerminalWrite::NoTerminal;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    // The prompt was printed when the program started; the text begins on
    // a line of its own below it.
    const bool written = isUsable(console) && writeToConsole(console, QLatin1String("\r\n") + lines);
    if (console != INVALID_HANDLE_VALUE)
        CloseHandle(console);
    FreeConsole();
    return written ? TerminalWrite::Written : TerminalWrite::Failed;
}

}  // namespace kavo
