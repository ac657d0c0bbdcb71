<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A partial French catalogue for the language screen's tests. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00093</source>
        <translation>Choisissez votre langue. (Test)</translation>
    </message>
</context>
</TS>
