<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Action</name>
    <message>
        <source>Move Backward </source>
        <translation>Move backward </translation>
    </message>
    <message>
        <source>Strafe Left </source>
        <translation>Strafe left </translation>
    </message>
    <message>
        <source>Jump &amp;&amp; duck </source>
        <translation>Jump &amp;&amp; duck</translation>
    </message>
    <message>
        <source>Attack </source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Special Attack </source>
        <translation>Special Attack</translation>
    </message>
    <message>
        <source>Cancel reload </source>
        <translation>Cancel reload</translation>
    </message>
    <message>
        <source>Buy equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Next weapon</source>
        <translation>Next weapon </translation>
    </message>
    <message>
        <source>FlashLight on/off</source>
        <translation>Flashlight on/off</translation>
    </message>
    <message>
        <source>K&amp;&amp; M .45 Tactical </source>
        <translation>K&amp;&amp;M .45 Tactical </translation>
    </message>
    <message>
        <source>Maverick M4A1 Carbine </source>
        <translation>Maverick M4A1 Carabine </translation>
    </message>
    <message>
        <source>Krieg 552 Commando </source>
        <translation>Kreig 552 Commando </translation>
    </message>
    <message>
        <source>Krieg 550 Commando </source>
        <translation>Kreig 550 Commando </translation>
    </message>
    <message>
        <source>Smoke Grenade</source>
        <translation>Smoke Grenade </translation>
    </message>
    <message>
        <source>NightVision Goggles </source>
        <translation>HightVision Goggles </translation>
    </message>
    <message>
        <source>Previous value </source>
        <translation>Previous value</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Buy buttons</source>
        <translation>Buy buttons  </translation>
    </message>
    <message>
        <source>General Controls</source>
        <comment>heading</comment>
        <translation>General Controls </translation>
    </message>
    <message>
        <source>Weapon controls</source>
        <translation>Weapon controls </translation>
    </message>
    <message>
        <source>Other buttons</source>
        <translation>Other buttons </translation>
    </message>
    <message>
        <source>Buy weapons</source>
        <comment>heading of the first weapons tab</comment>
        <translation>Buy weapons </translation>
    </message>
    <message>
        <source>Buy weapons</source>
        <comment>heading of the second weapons tab</comment>
        <translation>Buy weapons </translation>
    </message>
    <message>
        <source>Compound aliases </source>
        <translation>Compund aliases</translation>
    </message>
    <message>
        <source>Alias name </source>
        <translation>Alias name</translation>
    </message>
    <message>
        <source>Secondary weapon </source>
        <translation>Secondary weapon</translation>
    </message>
    <message>
        <source>Primary clips </source>
        <translation>Primary clips</translation>
    </message>
    <message>
        <source>Defusal kit</source>
        <translation>Defusal Kit</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>the right panel&apos;s button</comment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cycle names </source>
        <translation>Cycle names</translation>
    </message>
</context>
<context>
    <name>InfoOption</name>
    <message>
        <source>Auto help</source>
        <translation>Autohelp</translation>
    </message>
    <message>
        <source>Mission briefing </source>
        <translation>Mission Briefing</translation>
    </message>
    <message>
        <source>Observer crosshair </source>
        <translation>Observer crosshair</translation>
    </message>
</context>
</TS>
