<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Forms</name>
    <message>
        <source>Point №</source>
        <translation>Point No.</translation>
    </message>
    <message>
        <source>из</source>
        <translation>of</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>First point</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Previous point</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Next point</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Last point</source>
        <translation>Last point</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>S0</source>
        <translation>S0</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>X option</source>
        <translation>X option</translation>
    </message>
    <message>
        <source>xmin</source>
        <translation>xmin</translation>
    </message>
    <message>
        <source>xmax</source>
        <translation>xmax</translation>
    </message>
    <message>
        <source>xd</source>
        <translation>xd</translation>
    </message>
    <message>
        <source>xnd</source>
        <translation>xnd</translation>
    </message>
    <message>
        <source>Y option</source>
        <translation>Y option</translation>
    </message>
    <message>
        <source>ymin</source>
        <translation>ymin</translation>
    </message>
    <message>
        <source>ymax</source>
        <translation>ymax</translation>
    </message>
    <message>
        <source>yd</source>
        <translation>yd</translation>
    </message>
    <message>
        <source>ynd</source>
        <translation>ynd</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Auto Scale</translation>
    </message>
    <message>
        <source>Draw VELL Data</source>
        <translation>Draw VELL Data</translation>
    </message>
    <message>
        <source>Р В</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Repaint the plot</source>
        <translation>Repaint the plot</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print the plot</source>
        <translation>Print the plot</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>&amp;Report style</source>
        <translation>&amp;Report style</translation>
    </message>
    <message>
        <source>Width, mm</source>
        <translation>Width, mm</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Line</translation>
    </message>
    <message>
        <source>Le&amp;gend</source>
        <translation>Le&amp;gend</translation>
    </message>
    <message>
        <source>&amp;Band</source>
        <translation>&amp;Band</translation>
    </message>
    <message>
        <source>Re&amp;siduals</source>
        <translation>Re&amp;siduals</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Export Plot...</source>
        <translation>&amp;Export Plot...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Copy Points</source>
        <translation>&amp;Copy Points</translation>
    </message>
    <message>
        <source>&amp;Paste Points</source>
        <translation>&amp;Paste Points</translation>
    </message>
    <message>
        <source>Copy R&amp;esults</source>
        <translation>Copy R&amp;esults</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>P&amp;lot</source>
        <translation>P&amp;lot</translation>
    </message>
    <message>
        <source>&amp;Poinst Input</source>
        <translation>&amp;Point Input</translation>
    </message>
    <message>
        <source>Plot &amp;Options</source>
        <translation>Plot &amp;Options</translation>
    </message>
    <message>
        <source>Point &amp;Table</source>
        <translation>Point &amp;Table</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
</TS>
