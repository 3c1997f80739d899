<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The English translation. The program's source texts are English already;
  this file gives the texts that differ in English from their source, above
  all the plural forms of texts counted with %n ("%n question(s)" becomes
  "1 question" or "3 questions").

  To add a text: find the translation context (the class that translates it,
  or the context named in QCoreApplication::translate) and add a <message>
  to that <context>, creating the context when it is missing. A counted text
  gets numerus="yes" and two <numerusform> entries, singular first. The
  build compiles this file with lrelease and embeds it as ":/Lang/common_en";
  see Lang/CMakeLists.txt.
-->
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MOrrelAssignmentOptionsDlg</name>
    <message numerus="yes">
        <source>Posting to %n class(es)</source>
        <translation>
            <numerusform>Posting to %n class</numerusform>
            <numerusform>Posting to %n classes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MQueryLengthDlg</name>
    <message numerus="yes">
        <source>Would you like to make it that length or round up to %n page(s)?</source>
        <translation>
            <numerusform>Would you like to make it that length or round up to %n page?</numerusform>
            <numerusform>Would you like to make it that length or round up to %n pages?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MRegenerateFailedDlg</name>
    <message numerus="yes">
        <source>Only %n unique question(s) could be generated.</source>
        <translation>
            <numerusform>Only %n unique question could be generated.</numerusform>
            <numerusform>Only %n unique questions could be generated.</numerusform>
        </translation>
    </message>
</context>
</TS>
