<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A partial German catalogue: the OK button's 00085 is missing on purpose. -->
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi-Fi&lt;sup&gt;®&lt;/sup&gt; Einrichtung (Test)</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00093</source>
        <translation>Bitte wählen Sie Ihre Sprache. (Test)</translation>
    </message>
</context>
</TS>
