// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the program shows, by what it says. platform/messages/
// Wording.cpp holds each one's Japanese and English, in this order.
enum class MessageId : int {
  // The product's name: the window's display title and every box's title.
  kProductName,

  // The window's controls
  kFrame1,
  kOption1Folder,
  kOption1Tree,
  kCheck1,
  kCommand1,

  // Captions of a run
  kCaptionFolderRun,
  kCaptionTreeRun,
  // A caption while paths wait for their turn: the caption, then how many.
  kCaptionWaiting,

  // Messages of a run
  kCancelled,
  kNoExtensionChecked,
  kPathNotFound,

  // The end of a run that left files where they were: the count, the
  // reason of the first file, its folder (and how many others).
  kFilesStayed,
  kStayedReason,
  kStayedFolder,
  kStayedFolderAndOthers,
  kReasonNoTrash,
  kReasonTrashNotOwn,
  kReasonPermission,
  kReasonReadOnly,
  kReasonInUse,
  kReasonNoSpace,
  kReasonOther,
  kFoldersPassedOver,

  // Messages of registration and removal
  kCannotRegister,
  kForbidden,
  kWarning,
  kWarningAsk,
  kAlreadyRegistered,
  kDeleteAsk,
  kUnstorable,

  // Messages of the list file
  kListNotSaved,
  kListNotRead,
  kListPartlyRead,
  kListKeptAs,
  kListNotReplaced,
  kListInUse,
  kHandOverFolderUnsafe,

  // Status-bar hints
  kHintText1,
  kHintList1,
  kHintMethod,
  kHintFile1,

  // The status-bar line after a run
  kRunTrashed,
  kRunDeleted,
  kRunNothingRemoved,

  // The undo of the last trash run
  kCaptionUndo,
  kUndoBack,
  kUndoStayed,
  kUndoStayedWhere,
  kUndoStayedReplaced,
  kUndoGone,
  kNothingToUndo,

  // The folder chooser of Ctrl+O: its title.
  kChooseFolder,

  // What a screen reader says of each control
  kNameFile1,
  kDescriptionFile1,
  kNameText1,
  kNameList1,
  kNameFrame1,
  kDescriptionCommand1,
  kNameStatusBar1,
  kDescriptionStatusBar1,

  // A run whose record could not be written, and the folder of the records
  kNotOnRecord,
  kRecordFolder,

  // The question before a path handed over from outside is cleaned
  kAskCleanPath,
  kAskClean,
  kAskScope,
  kAskMethod,
  kAskForGood,
  kAskCounting,
  kAskCountOrMore,
  kAskCounted,
  kAskListedMore,

  // A line that is only its argument: a path, an extension.
  kAsItIs,

  // The command line's help
  kHelpDescription,
  kHelpPathArgument,
  kHelpHelpOption,
  kHelpVersionOption,
  kHelpNoWindowOption,
  kHelpFolderOnlyOption,
  kHelpForGoodOption,
  kHelpDryRunOption,
  kHelpVerboseOption,
  kHelpNulOption,
  kHelpHistoryOption,
  kHelpUndoOption,

  // Bad usage
  kNeedsNoWindow,
  kNulNeedsAList,
  kRecordArguments,
  kNoPath,
  kSeeHelp,

  // A PATH that cannot be cleaned
  kNotThere,
  kNotFileOrFolder,

  // A record asked for by --history or --undo that cannot be used
  kNoSuchRun,
  kNoTrashRun,
  kRecordNotOwn,
  kRecordUnreadable,
  kNotARecord,
  kRecordBadLine,
  kRecordCutShort,
  kNotATrashRun,
  kNothingLeft,

  // Standard output that could not take what was written
  kOutputFailed,
  kOutputClosed,
  kOutputFull,
  kOutputPipeClosed,

  // A path handed over to the window that it did not clean, or no answer
  kDeclinedInWindow,
  kWindowClosed,
  kWindowEndedWithoutAnswer,
  kWindowDoesNotAnswer,
  kCannotListen,

  // The summary line and the progress line of a run from the command line
  kSummary,
  kDrySummary,
  kInterrupted,
  kOnRecord,
  kProgress,
  kDryProgress,

  // The window's messages where the terminal says more than the window
  kPathNotFoundOnTerminal,
  kNoExtensionCheckedInList,
  kTwiceInList,

  // The history window: its controls, its columns and what they say, its
  // status line, what a screen reader says of it
  kHistoryTitle,
  kHistoryRunsLabel,
  kHistoryFilesLabel,
  kHistoryUndo,
  kHistoryOpenFolder,
  kHistoryClose,
  kHistoryColumnWhen,
  kHistoryColumnPath,
  kHistoryColumnScope,
  kHistoryColumnMode,
  kHistoryColumnFiles,
  kHistoryColumnEnd,
  kHistoryColumnWhere,
  kHistoryEndDone,
  kHistoryEndCancelled,
  kHistoryEndSignal,
  kHistoryEndCutShort,
  kHistoryFilesRemoved,
  kHistoryFilesRemovedStayed,
  kHistoryUnreadableRecord,
  kHistoryInTrash,
  kHistoryPutBack,
  kHistoryNotInTrash,
  kHistoryRemovedForGood,
  kHistoryStayed,
  kHistoryNoRuns,
  kHistoryReading,
  kHistoryFilesListed,
  kHistoryFilesListedCutShort,
  kHistoryRecordBroken,
  kHistoryRecordUnreadable,
  kHistoryNameRuns,
  kHistoryNameFiles,
  kHistoryNameStatus,

  kCount
};
