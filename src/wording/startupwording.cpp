/*
 * Turns findings about what runs when the game starts, and problems with a chosen game folder,
 * into sentences. Each pattern is marked with QT_TRANSLATE_NOOP where it is used, translated in
 * the "StartupWording" context and filled by fillFindingText. Placeholders therefore follow the
 * same one-pass, single-digit rule as the finding sentences. startupPlaceText names a place where
 * something was set, and startupFindingSentence uses it for the place that later overrides a
 * setting.
 */
#include "wording/startupwording.h"

#include "wording/findingwording.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// Translates in the "StartupWording" context. Each call site's QT_TRANSLATE_NOOP has to name that
// same context for the lookup to match.
QString translated(const char *source) {
    return QCoreApplication::translate("StartupWording", source);
}

// Translates first and then fills. A translation may reorder placeholders, and each value still
// goes to its number.
QString filled(const char *source, const QStringList &values) {
    return fillFindingText(translated(source), values);
}

// A setting as a script names it: "sensitivity", "setinfo _vgui_menus".
QString settingName(const StartupFinding &finding) {
    // An info setting gets "setinfo " in front of its name, so the Info setting "_vgui_menus"
    // reads "setinfo _vgui_menus". Any other kind shows the bare name.
    return finding.setting == SettingKind::Info ? u"setinfo "_s + finding.name : finding.name;
}

} // namespace

QString startupPlaceText(const ScriptPlace &place) {
    if (place.file == GameStartSource)
        return translated(QT_TRANSLATE_NOOP("StartupWording", "the game's start"));
    if (place.file == MapStartSource)
        return translated(QT_TRANSLATE_NOOP("StartupWording", "the start of a map"));
    if (place.file == LaunchLineSource)
        return filled(QT_TRANSLATE_NOOP("StartupWording", "the launch line (command %1)"),
                      {QString::number(place.line)});
    if (place.line <= 0)
        return place.file;
    // An ordinary place reads as file and line joined by a colon, for example "autoexec.cfg:12".
    return place.file + u':' + QString::number(place.line);
}

QString startupFindingSentence(const StartupFinding &finding) {
    // Computed once, before the switch, even for kinds whose sentences do not use the later place.
    const QString later = startupPlaceText(finding.later);
    switch (finding.kind) {
    case StartupFindingKind::Replaced:
        // A replaced key binding gets the binding wording. Every other setting kind gets the value
        // sentence: a variable set to "2" here and to "3" later shows both values, with
        // settingName adding "setinfo " for info keys.
        if (finding.setting == SettingKind::Key)
            return filled(QT_TRANSLATE_NOOP("StartupWording",
                                            "The binding of %1 made here is replaced by %2."),
                          {finding.name, later});
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "%1 is set here to \"%2\", and %3 sets it to \"%4\"."),
                      {settingName(finding), finding.value, later, finding.laterValue});
    case StartupFindingKind::Cleared:
        return filled(
            QT_TRANSLATE_NOOP("StartupWording", "The binding of %1 made here is cleared by %2."),
            {finding.name, later});
    case StartupFindingKind::NotRun:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "Nothing runs this file: %1 has no \"exec %2\" line."),
                      {finding.runner, finding.name});
    case StartupFindingKind::NotRunUntilSaved:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "This file does not run at this start: %1 has no "
                                        "\"exec %2\" line; the game writes it there when it "
                                        "next saves %1 on quitting."),
                      {finding.runner, finding.name});
    case StartupFindingKind::RunnerMissing:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "Nothing runs this file: the game runs it from %1, "
                                        "which is missing."),
                      {finding.runner});
    case StartupFindingKind::Misnamed:
        // Both %1 places take the same single value, the name the game runs.
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "The game runs %1, not a file of this name: rename it "
                                        "to %1."),
                      {finding.name});
    case StartupFindingKind::WrongCase:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "The game looks for %1 and, where file names keep their "
                                        "case, does not find this file: rename it to %1."),
                      {finding.name});
    case StartupFindingKind::ExecMissing:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "\"exec %1\" runs nothing: the file is in none of the "
                                        "game's folders."),
                      {finding.name});
    case StartupFindingKind::ExecCaseDiffers:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "\"exec %1\" runs nothing where file names keep their "
                                        "case: the file there is %2."),
                      {finding.name, finding.value});
    case StartupFindingKind::ExecBadName:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "\"exec %1\" runs nothing: the game runs only .cfg and .rc "
                                        "files, and no name with \\, :, ~ or \"..\"."),
                      {finding.name});
    case StartupFindingKind::ExecTooBig:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "%1 does not fit the game's command buffer: the oldest "
                                        "versions of the game run none of it, later ones run it "
                                        "line by line; what it sets is left out here."),
                      {finding.name});
    case StartupFindingKind::LostOnExit:
        // The count becomes a decimal number. It fills %2, after the file's name in %1.
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "The game writes %1 again when it quits and keeps only "
                                        "what it writes itself; lines it does not write, from "
                                        "this one on: %2. Keep them in a file of your own."),
                      {finding.name, QString::number(finding.count)});
    case StartupFindingKind::LaunchNotRun:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "The launch line's commands never run: no file the game "
                                        "runs at start says \"%1\", which %2 does as the game "
                                        "ships it."),
                      {finding.name, finding.runner});
    }
    // Reached only by a value outside the enumeration, since every listed kind returns inside the
    // switch. The result is then an empty string.
    return {};
}

// Both kinds insert the folder path exactly as it is given, and any other value gives an empty
// string.
QString gameFolderProblemText(const GameFolderProblem &problem) {
    switch (problem.kind) {
    case GameFolderProblem::Kind::NotAFolder:
        return filled(QT_TRANSLATE_NOOP("StartupWording", "%1 is not a folder."), {problem.path});
    case GameFolderProblem::Kind::NoModFolder:
        return filled(QT_TRANSLATE_NOOP("StartupWording",
                                        "%1 is not a game folder: it holds no cstrike folder and "
                                        "none of the game's files."),
                      {problem.path});
    }
    return {};
}

} // namespace quorbind
