<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="en">
<context>
    <name>Action</name>
    <message>
        <source>Move Backward </source>
        <translation>[Move back] </translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Main Controls</source>
        <comment>heading</comment>
        <translation>[Main]</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>the right panel&apos;s button</comment>
        <translation>[&amp;Out]</translation>
    </message>
</context>
<context>
    <name>quorbind::CheckCommands</name>
    <message>
        <source>No problems found.</source>
        <translation>[All good.]</translation>
    </message>
</context>
</TS>
