#pragma once

#include <QString>

// Every text of the command line, in English and in Japanese side by side.
// The terminal speaks the user's language (Japanese under a Japanese locale,
// English otherwise); the window's own texts stay as they are.
namespace CommandLineTexts {

struct Text {
  QString english;
  QString japanese;
};

inline const Text kDescription{
    QStringLiteral(
        "Removes the files whose extensions are checked in the list bak.lst, into the trash or "
        "for good.\n"
        "With a PATH alone it opens the window and cleans PATH as a drop on its file list does; "
        "with --no-window it cleans every PATH without a window."),
    QStringLiteral("拡張子リスト bak.lst "
                   "でチェックされた拡張子のファイルを、ごみ箱へ移すか完全に削除します。\n"
                   "PATH だけを指定するとウィンドウを開き、ファイル一覧へのドロップと同じように "
                   "PATH を掃除します。"
                   "--no-window を指定すると、ウィンドウなしですべての PATH を掃除します。")};

inline const Text kPathArgument{
    QStringLiteral("A folder to clean, or a file standing for the folder that holds it."),
    QStringLiteral("掃除するフォルダ、またはそのフォルダを表すファイル。")};

inline const Text kHelpOption{QStringLiteral("Shows this help and exits."),
                              QStringLiteral("このヘルプを表示して終了します。")};
inline const Text kVersionOption{QStringLiteral("Shows the version and exits."),
                                 QStringLiteral("バージョンを表示して終了します。")};
inline const Text kNoWindowOption{
    QStringLiteral("Cleans each PATH without opening a window."),
    QStringLiteral("ウィンドウを開かずに、それぞれの PATH を掃除します。")};
inline const Text kFolderOnlyOption{
    QStringLiteral("Cleans the folder alone, not the folders below it."),
    QStringLiteral("指定フォルダのみを掃除します (下のフォルダは掃除しません)。")};
inline const Text kForGoodOption{QStringLiteral("Deletes for good instead of moving to the trash."),
                                 QStringLiteral("ごみ箱へ移さずに完全に削除します。")};
inline const Text kDryRunOption{
    QStringLiteral("Lists what would go, one path a line, and removes nothing."),
    QStringLiteral("削除されるファイルを 1 行に 1 つずつ表示し、何も削除しません。")};
inline const Text kNulOption{
    QStringLiteral("With --dry-run, ends each path with a NUL instead of a newline."),
    QStringLiteral("--dry-run で、それぞれのパスを改行ではなく NUL で終えます。")};

// Bad usage; %1 is an option's name.
inline const Text kNeedsNoWindow{QStringLiteral("%1 is only for --no-window."),
                                 QStringLiteral("%1 は --no-window と一緒にだけ使えます。")};
inline const Text kNulNeedsDryRun{QStringLiteral("-0 is only for --dry-run."),
                                  QStringLiteral("-0 は --dry-run と一緒にだけ使えます。")};
inline const Text kNotThere{QStringLiteral("no such file or folder"),
                            QStringLiteral("そのようなファイルやフォルダはありません")};
inline const Text kNoPath{QStringLiteral("No PATH given."),
                          QStringLiteral("PATH が指定されていません。")};
inline const Text kSeeHelp{QStringLiteral("See %1 --help."),
                           QStringLiteral("%1 --help を参照してください。")};

// The summary line at the end of a run: files removed, files that stayed,
// folders visited.
inline const Text kSummary{
    QStringLiteral("files removed: %1, files that stayed: %2, folders visited: %3"),
    QStringLiteral("削除したファイル: %1、残ったファイル: %2、処理したフォルダ: %3")};
inline const Text kDrySummary{
    QStringLiteral("files that would be removed: %1, files that would stay: %2, folders visited: "
                   "%3 (dry run)"),
    QStringLiteral("削除するファイル: %1、残るファイル: %2、処理したフォルダ: %3 (試行のみ)")};

}  // namespace CommandLineTexts
