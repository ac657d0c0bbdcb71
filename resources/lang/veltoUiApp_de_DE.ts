<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Diesem Benutzer den Zugriff auf den Lautsprecher erlauben</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Dieser Benutzer darf den seriellen Anschluss des Lautsprechers nicht öffnen, und auf diesem Computer ist kein Hilfsprogramm installiert, das es erlauben könnte. Führen Sie in einem Terminal einen der folgenden Schritte aus und wählen Sie dann „Erneut prüfen“.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Installieren Sie die Zugriffsregel des Lautsprechers aus dem Quellordner (sudo fragt nach Ihrem Passwort), ziehen Sie dann den Lautsprecher ab und stecken Sie ihn wieder ein:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Oder fügen Sie diesen Benutzer der Gruppe „dialout“ hinzu, melden Sie sich dann ab und wieder an:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>Der serielle Anschluss des Lautsprechers verweigert diesem Benutzer noch immer den Zugriff. Führen Sie einen der obigen Befehle aus und wählen Sie dann „Erneut prüfen“.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Befehl, der die Zugriffsregel installiert</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Befehl, der diesen Benutzer der Gruppe dialout hinzufügt</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Den Befehl kopieren, der die Zugriffsregel installiert</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Den Befehl kopieren, der diesen Benutzer der Gruppe dialout hinzufügt</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>Der Befehl wurde kopiert.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Um manuell eine Verbindung herzustellen, geben Sie unten Ihre IP-Netzwerkeinstellungen ein.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatische IP-Zuweisung</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Statische IP-Zuweisung</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>Gateway-IP:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Ungültiges Format</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Proxyport:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Geben Sie eine Adresse wie 192.168.1.20 ein</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Geben Sie eine Subnetzmaske wie 255.255.255.0 ein</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Dies ist die Adresse des Netzwerks selbst</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Dies ist die Broadcast-Adresse des Netzwerks</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Das Gateway muss im selben Subnetz liegen</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Das Gateway darf nicht die Adresse des Lautsprechers sein</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Geben Sie einen Servernamen oder eine Adresse ohne http:// und ohne Leerzeichen ein</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Geben Sie einen Port von 1 bis 65535 ein</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Wird gesendet: automatische IP-Zuweisung (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Wird gesendet: IP %1, Maske %2, Gateway %3, DNS %4, %5, Proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Wird gesendet: IP %1, Maske %2, Gateway %3, DNS %4, %5, kein Proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Um dieses Problem zu beheben, trennen Sie den Halvex Tavrin Air von Ihrem Computer und anschließend von der Stromversorgung. Wenn ein Akku eingesetzt ist, nehmen Sie ihn heraus und setzen Sie ihn wieder ein.
Beenden Sie danach diese Anwendung und starten Sie sie erneut. Folgen Sie den Anweisungen, um Ihren Lautsprecher einzurichten. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Strom anschließen</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Um fortzufahren, schließen Sie den Lautsprecher mit dem mitgelieferten Netzteil an die Stromversorgung an.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Kein Lautsprecher gefunden. Schließen Sie den Lautsprecher per USB an oder geben Sie seinen Anschluss mit --port an.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Mehrere Lautsprecher sind angeschlossen. Wählen Sie einen mit --serial oder --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>Der Lautsprecher antwortet nicht. Trennen Sie ihn, schließen Sie ihn wieder an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Der Anschluss %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Ungültiger Wert: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Das Netzwerk %1 wurde nicht gefunden. Geben Sie für ein verborgenes Netzwerk --security an.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>Der Lautsprecher konnte sich nicht mit %1 verbinden. Prüfen Sie das Passwort.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Die Lautsprecher-Software ist aktuell.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Die Lautsprecher-Software wurde aktualisiert.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>Das Update ist fehlgeschlagen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Ein Passwort wird nie auf der Befehlszeile angenommen. Verwenden Sie --passphrase-file DATEI oder --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Warten auf den nächsten Lautsprecher… (Strg+C zum Beenden)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Verbindung mit %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Suche nach einem Update…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Update wird heruntergeladen… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Update wird installiert… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Einstellungen gesendet; auf die Verbindung wird nicht gewartet.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>Der Lautsprecher ist mit keinem Wi-Fi-Netzwerk verbunden und kann daher kein Update ausführen. Er muss zuerst mit tavrin-air-cli setup eingerichtet werden.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>Das Netzwerk %1 erfordert ein Passwort. Geben Sie es mit --passphrase-file DATEI oder --passphrase-stdin an.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Der Grund ist nicht bekannt.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>Der Anschluss ist nicht mehr vorhanden. Schließen Sie den Lautsprecher erneut an.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Dieser Benutzer darf den Anschluss nicht verwenden. Installieren Sie die Zugriffsregel für den seriellen Anschluss mit dem Tavrin-Air-Wi-Fi-Einrichtungsprogramm, oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Ein anderes Programm verwendet den Anschluss (%1). Schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Eine zurückgebliebene Sperrdatei blockiert den Anschluss. Starten Sie den Computer neu oder bitten Sie Ihren Administrator, die Sperrdatei zu entfernen.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>Der Anschluss gehört einem anderen Benutzer dieses Computers. Trennen Sie den Lautsprecher und schließen Sie ihn wieder an, oder bitten Sie den anderen Benutzer, sich abzumelden.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>Der Computer hat den seriellen Anschluss des Lautsprechers nicht eingerichtet. Bitten Sie Ihren Administrator, den seriellen USB-Treiber zu prüfen.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Ein anderer Treiber hat den Lautsprecher übernommen. Schließen Sie Programme, die ihn verwenden könnten, trennen Sie dann den Lautsprecher und schließen Sie ihn wieder an.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Ein anderes Programm verwendet den Anschluss. Schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>Protokollversion</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>Akku</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>Update aktiv</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>Audiomodul</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>schwach</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>gut</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>nein</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>bereit</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>nicht bereit</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SIGNALSTÄRKE</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>BALKEN</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>KANAL</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SICHERHEIT</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>VERSCHLÜSSELUNG</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>NETZWERK</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Die Passwortdatei %1 gehört nicht Ihnen allein: Sie gehört einem anderen Benutzer, oder andere dürfen sie lesen. Es wurde nichts gesendet. Machen Sie sie zu Ihrer eigenen, privaten Datei (chmod 600 %1) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Aufruf: %1 [Optionen] BEFEHL</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Richtet per USB angeschlossene Tavrin-Air-Lautsprecher ein, ohne Fenster.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>jeden gefundenen Lautsprecher mit Kennung und Status anzeigen</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>die Wi-Fi-Netzwerke anzeigen, die der Lautsprecher sieht</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>den Lautsprecher mit einem Wi-Fi-Netzwerk verbinden</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>die Software des Lautsprechers aktualisieren</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Optionen des Befehls %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Den Lautsprecher an %1 verwenden, unabhängig von seiner USB-Kennung (mehrfach möglich).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Den Lautsprecher mit dieser Seriennummer verwenden.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Ein JSON-Dokument auf der Standardausgabe ausgeben.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Wartezeit in Sekunden, bis ein Lautsprecher angeschlossen wird (Standard: 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>Der Name des Netzwerks.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Der Sicherheitstyp: none, wep, wpa oder wpa2 (Standard: wie beim Scan gefunden).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>Die Verschlüsselung: aes oder tkip (Standard: wie beim Scan gefunden, sonst aes für wpa2, tkip für wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Das Passwort oder den WEP-Schlüssel aus %1 lesen.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Das Passwort oder den WEP-Schlüssel von der Standardeingabe lesen.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>Der neue Name des Lautsprechers; {serial} und {n} werden ersetzt.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Statische IP-Adresse (erfordert --mask und --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Subnetzmaske.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Gateway-Adresse.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Erster DNS-Server.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Zweiter DNS-Server.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Proxyserver.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Wartezeit in Sekunden, bis der Lautsprecher mit dem Netzwerk verbunden ist (Standard: 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Nicht warten, bis der Lautsprecher mit dem Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Einen Lautsprecher nach dem anderen einrichten, bis Strg+C gedrückt wird.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Ein Passwort oder Schlüssel wird nie als Argument angenommen: Verwenden Sie --passphrase-file oder --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Exit-Codes:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>falscher Aufruf</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>kein Lautsprecher</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>Lautsprecher antwortet nicht oder ist getrennt</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>Verbindung mit dem Netzwerk fehlgeschlagen (Zeitüberschreitung, falsches Passwort)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>ungültige Eingabe</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>Anschluss nicht zugänglich</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>unterbrochen (Strg+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>beendet (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>SERIENNR</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>VERSCHLÜSSELUNG</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MASKE</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>RECHNER:PORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Geben Sie einen Befehl an: %1, %2, %3 oder %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 erwartet eine Anzahl Sekunden.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 gehört zum Befehl %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>Der Befehl %1 erfordert %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 erwartet none, wep, wpa oder wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 erwartet aes oder tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Geben Sie entweder %1 oder %2 an, nicht beides.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 und %4 erfordern %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 erfordert %2 und %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 erwartet %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 nimmt jeden Lautsprecher, sobald er angeschlossen wird; lassen Sie %2 weg.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Fehlender Wert nach %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Unerwarteter Wert nach %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Das WLAN-Netzwerk dieses Computers verwenden, mit der Sicherheit, die der Lautsprecher dafür sieht.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Das gespeicherte Passwort des WLAN-Netzwerks dieses Computers von NetworkManager holen. Fragt nie nach.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Netzwerk dieses Computers</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Dieser Computer ist mit %1 im 5-GHz-Band verbunden; der Lautsprecher nutzt nur 2,4-GHz-Netzwerke. Wählen Sie den 2,4-GHz-Netzwerknamen Ihres Routers.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 ist ein verborgenes Netzwerk: Wählen Sie Anderes…, dann ist der Name bereits eingetragen.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>Der Lautsprecher sieht %1 noch nicht. Stellen Sie den Lautsprecher näher an den Router; die Liste erneuert sich von selbst.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Passwort dieses Computers verwenden</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Dieser Computer hat das Passwort nicht freigegeben; bitte geben Sie es ein.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager meldet kein WLAN-Netzwerk für diesen Computer.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager hat sich geweigert, das gespeicherte Passwort des Netzwerks dieses Computers freizugeben.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager hat kein gespeichertes Passwort für das Netzwerk dieses Computers.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Verbindet einen per USB angeschlossenen Tavrin-Air-Lautsprecher mit Ihrem Wi-Fi-Netzwerk.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Den Lautsprecher an %1 verwenden, unabhängig von seiner USB-Kennung (mehrfach möglich).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Entwickleroption:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Den seriellen Datenverkehr (Passwörter unkenntlich gemacht) in ~/Desktop/veltolog protokollieren.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Zwei USB-Seriell-Adapter als Lautsprecher annehmen.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Ihr Lautsprecher ist jetzt eingerichtet</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Sie können das USB-Kabel jetzt trennen.&lt;/p&gt;
&lt;p&gt;So verwenden Sie AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Verbinden Sie Ihren iPod touch, Ihr iPad oder iPhone mit demselben Wi‑Fi-Netzwerk.&lt;/li&gt;
&lt;li&gt;Starten Sie auf Ihrem Gerät eine Musik-App.&lt;/li&gt;
&lt;li&gt;Stellen Sie den Lautstärkeregler in der Musik-App auf einen Wert im unteren Drittel der Skala.&lt;/li&gt;
&lt;li&gt;Tippen Sie auf das AirPlay-Symbol.&lt;/li&gt;
&lt;li&gt;Wählen Sie in der Lautsprecherliste das Tavrin‑Air-System aus.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Klicken Sie &lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;hier&lt;/a&gt;, um Ihr Produkt zu registrieren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Weiteren Lautsprecher hinzufügen</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Fertigstellen</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Ihr Lautsprecher ist jetzt eingerichtet</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Sie können das USB-Kabel jetzt trennen.&lt;/p&gt;
&lt;p&gt;So verwenden Sie AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Verbinden Sie Ihren iPod touch, Ihr iPad oder iPhone mit demselben Wi‑Fi-Netzwerk.&lt;/li&gt;
&lt;li&gt;Starten Sie auf Ihrem Gerät eine Musik-App.&lt;/li&gt;
&lt;li&gt;Stellen Sie den Lautstärkeregler in der Musik-App auf einen Wert im unteren Drittel der Skala.&lt;/li&gt;
&lt;li&gt;Tippen Sie auf das AirPlay-Symbol.&lt;/li&gt;
&lt;li&gt;Wählen Sie in der Lautsprecherliste das Tavrin‑Air-System aus.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Klicken Sie &lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;hier&lt;/a&gt;, um Ihr Produkt zu registrieren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Updates suchen</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Weiteren Lautsprecher hinzufügen</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Fertigstellen</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Es konnte keine Verbindung mit Ihrem Netzwerk hergestellt werden. Möglicherweise ist Ihr Passwort falsch. Bitte geben Sie es erneut ein und versuchen Sie es noch einmal, oder wählen Sie ein anderes Netzwerk.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Schließt diese Meldung. Der Einrichtungsbildschirm wird erneut geöffnet, damit Sie das Passwort erneut eingeben oder ein anderes Netzwerk wählen können.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Die Zugriffsregel konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Bei der Installation der Zugriffsregel für den seriellen Anschluss des Lautsprechers ist ein Problem aufgetreten. Bitte wenden Sie sich an den Halvex-Produktsupport.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Lautsprecher trennen und wieder anschließen</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>Die Zugriffsregel für den seriellen Anschluss des Lautsprechers wurde erfolgreich installiert. Trennen Sie den Lautsprecher, schließen Sie ihn wieder an und starten Sie dieses Programm anschließend erneut, um fortzufahren.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Später einstecken</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Jetzt einstecken</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>Die Zugriffsregel ist installiert</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Dieses Programm kann den Lautsprecher jetzt verwenden. Wenn der Lautsprecher angeschlossen ist und die Einrichtung ihn nicht findet, trennen Sie den Lautsprecher und schließen Sie ihn wieder an.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Weiter</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Text eingeben:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Zurückgesendeter Text:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>Der Lautsprecher ist jetzt mit dem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>Der Lautsprecher konnte sich nicht mit dem Netzwerk verbinden.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>Die Software des Lautsprechers wurde aktualisiert.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>Die Software des Lautsprechers ist bereits auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Das Softwareupdate des Lautsprechers ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Die Lizenzvereinbarung dieses Programms. Lesen Sie sie mit den Pfeiltasten und den Bildlauftasten.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Kehrt zur Sprachauswahl zurück.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Stimmt der Lizenzvereinbarung zu und setzt die Einrichtung fort.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>de_DE</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Die Zugriffsregel für den seriellen Anschluss des Lautsprechers wird installiert. Bitte warten…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>Die Zugriffsregel wird bereits installiert.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Auf diesem Computer fehlen die Werkzeuge zum Installieren der Zugriffsregel. Installieren Sie das Tavrin‑Air-Wi‑Fi-Einrichtungsprogramm erneut aus seinem Paket.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Die Abfrage des Administratorpassworts wurde geschlossen, daher wurde die Zugriffsregel nicht installiert.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Dieser Benutzer darf die Zugriffsregel nicht installieren. Wenden Sie sich an den Administrator des Computers.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>Die Zugriffsregel konnte nicht installiert werden.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Lautsprechername</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Netzwerkpasswort eingeben</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Geben Sie unten die Daten Ihres Wi‑Fi-Netzwerks ein. Wenn Sie mehr als ein Tavrin Air besitzen, wählen Sie einen eindeutigen Namen, an dem Sie das System erkennen, z. B. „Halvex Lautsprecher Wohnzimmer“.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Sicherheitstyp</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Wi‑Fi-Netzwerknamen eingeben</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Diese Einstellungen können nicht gesendet werden: Geben Sie einen Netzwerknamen ein, wählen Sie die Sicherheit aus und klicken Sie dann erneut auf Verbinden.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Mehrere USB-Verbindungen</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Es wurden mehrere USB-Verbindungen erkannt. Sie können jeweils nur ein Tavrin‑Air-System einrichten. Bitte trennen Sie die zusätzlichen Halvex-Systeme.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Wählen Sie unten Ihr Netzwerk aus und geben Sie Ihr Netzwerkpasswort ein. Wenn Sie mehr als ein Tavrin Air besitzen, wählen Sie einen eindeutigen Namen, an dem Sie das System erkennen, z. B. „Halvex Lautsprecher Wohnzimmer“.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Lautsprechername</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Wi‑Fi-Netzwerk auswählen</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Netzwerkpasswort eingeben</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Das Passwort ist zu lang: höchstens 63 Zeichen (Umlaute und nicht lateinische Buchstaben zählen doppelt oder mehr) oder genau 64 Hexadezimalziffern.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Ein WEP-Schlüssel hat 5 oder 13 Zeichen oder 10 oder 26 Hexadezimalziffern (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Das Passwort enthält einen Zeilenumbruch oder ein anderes unsichtbares Zeichen. Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Der Name dieses Netzwerks kann nicht genau so an den Lautsprecher zurückgesendet werden, wie er empfangen wurde. Der Lautsprecher kann sich daher von hier aus nicht damit verbinden. Bitte wählen Sie ein anderes Netzwerk.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Diese Einstellungen können nicht gesendet werden: Geben Sie einen Netzwerknamen ein, wählen Sie die Sicherheit aus und klicken Sie dann erneut auf Verbinden.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Dasselbe Netzwerk und Passwort wie %1 verwenden</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Um fortzufahren, schließen Sie das Tavrin‑Air-System bitte mit dem mitgelieferten USB-Kabel an diesen Computer an. Stellen Sie sicher, dass das Tavrin‑Air-System mit Strom versorgt wird. Wenn das USB-Kabel bereits angeschlossen ist, trennen Sie es und schließen Sie es erneut an.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB-Verbindung unterbrochen</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB-Verbindung</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Um fortzufahren, schließen Sie das Tavrin‑Air-System bitte mit dem mitgelieferten USB-Kabel an diesen Computer an. Stellen Sie sicher, dass das Tavrin‑Air-System mit Strom versorgt wird. Wenn das USB-Kabel bereits angeschlossen ist, trennen Sie es und schließen Sie es erneut an.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Der serielle Anschluss des Lautsprechers lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Ein anderes Programm verwendet den seriellen Anschluss des Lautsprechers. Schließen Sie das unten genannte Programm; die Einrichtung wird fortgesetzt, sobald der Anschluss frei ist.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Ein anderes Programm verwendet den seriellen Anschluss des Lautsprechers, es lässt sich aber nicht feststellen, welches. Schließen Sie andere Programme, die den Anschluss verwenden könnten, etwa ein Terminal oder ein Werkzeug für serielle Anschlüsse; die Einrichtung wird fortgesetzt, sobald der Anschluss frei ist.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Der serielle Anschluss des Lautsprechers ist durch eine zurückgebliebene Sperrdatei blockiert. Starten Sie den Computer neu oder bitten Sie Ihren Administrator, die Sperrdatei zu entfernen.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Der serielle Anschluss des Lautsprechers gehört einem anderen Benutzer dieses Computers. Trennen Sie den Lautsprecher und schließen Sie ihn wieder an, oder bitten Sie den anderen Benutzer, sich abzumelden.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>Der Lautsprecher ist angeschlossen, aber der Computer hat seinen seriellen Anschluss nicht eingerichtet. Trennen Sie den Lautsprecher und schließen Sie ihn wieder an. Hilft das nicht, bitten Sie Ihren Administrator, den seriellen USB-Treiber des Computers zu prüfen.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>Der Lautsprecher ist angeschlossen, aber ein anderer Treiber hat ihn übernommen. Schließen Sie Programme, die ihn verwenden könnten, trennen Sie dann den Lautsprecher und schließen Sie ihn wieder an.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Der serielle Anschluss des Lautsprechers konnte nicht geöffnet werden. Trennen Sie den Lautsprecher und schließen Sie ihn wieder an.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Dieser Benutzer darf den seriellen Anschluss des Lautsprechers nicht verwenden. Ziehen Sie den Lautsprecher ab und stecken Sie ihn wieder ein. Hilft das nicht, bitten Sie Ihren Administrator, die Zugriffsregel des Lautsprechers zu installieren, oder fügen Sie diesen Benutzer der Gruppe „dialout“ hinzu (sudo usermod -aG dialout $USER) und melden Sie sich erneut an. Die Einrichtung geht von selbst weiter, sobald sich der Anschluss öffnen lässt.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Oder installieren Sie die Zugriffsregel aus dem Quellordner, ziehen Sie dann den Lautsprecher ab und stecken Sie ihn wieder ein:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Befehl, der die Zugriffsregel installiert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Lautsprecher zum Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; Einrichtungsprogramm</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Lautsprecher zum Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Verbindung mit Ihrem Netzwerk wird hergestellt. Dies kann bis zu 2 Minuten dauern. Bitte warten…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Verbindung wird abgebrochen…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Suche nach Update…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Update wird heruntergeladen…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Update wird installiert…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Erforderlich</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Produkt-ID:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Anderes…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Erweiterte Einrichtung</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Das Update des Tavrin‑Air-Systems ist fehlgeschlagen. Bitte überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Das Update des Tavrin‑Air-Systems ist fehlgeschlagen. Sie können Ihr System ohne Softwareupdate weiterverwenden oder das Update erneut ausführen. Wenn das Problem weiterhin besteht, wenden Sie sich an den Halvex-Produktsupport.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Feststelltaste an</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Netzwerk:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Computerinformationen</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Das Update des Tavrin‑Air-Systems ist fehlgeschlagen. Bitte überprüfen Sie die USB-Verbindung zwischen dem Tavrin‑Air-System und Ihrem Computer und führen Sie das Update erneut aus. Wenn das Problem weiterhin besteht, wenden Sie sich an den Halvex-Produktsupport.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Signalstärke:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Gesamtspeicher (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Verfügbarer Speicher (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Netzwerke</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Name, Kanalnummer, Stärke</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Nicht mit Wi‑Fi verbunden</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Version des Audiomoduls:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Signalpegel (RSSI, dBm):</translation>
    </message>
    <message>
        <source>01204</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdateDialog</name>
    <message>
        <source>01287</source>
        <translation>Beenden, während der Lautsprecher aktualisiert wird?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>Der Lautsprecher schließt sein Softwareupdate selbst ab. Lassen Sie ihn an der Stromversorgung, bis er neu gestartet ist. Wenn Sie jetzt beenden, verfolgt dieses Programm das Update nicht weiter und kann Ihnen nicht mitteilen, wie es ausgegangen ist.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Weiter verfolgen</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>Bitte wählen Sie Ihre Sprache aus.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Die Sprachen, in denen dieses Programm angezeigt werden kann. Wählen Sie mit den Pfeiltasten eine aus und drücken Sie dann OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Zeigt das Einrichtungsprogramm in der gewählten Sprache an und fährt fort.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>Ein per USB angeschlossener Tavrin‑Air-Lautsprecher verbindet sich mit einem Netzwerk oder aktualisiert seine Software.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Adresse des Lautsprechers: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>Der Lautsprecher ist im selben Netzwerk wie dieser Computer.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>Der Lautsprecher ist nicht im Netzwerk dieses Computers: Die Adresse des Lautsprechers ist %1, dieser Computer ist in %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>In diesem Durchgang eingerichtete Lautsprecher</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Liste kopieren</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet-Proxy-Zeitlimit (Sekunden)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Eingegebenes Bramlet-Proxy-Zeitlimit:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto-Bildschirmauswahl</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Dialoge ausschalten</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Dialoge einschalten</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Velto-Meldungen anzeigen</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Ganze Sekunden von 1 bis 99. Mit Eingabe übernehmen; alles andere wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>SwooshWidget</name>
    <message>
        <source>00089</source>
        <translation>Halvex.com</translation>
    </message>
    <message>
        <source>00090</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Support</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Kein Softwareupdate erforderlich</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Ihr Tavrin‑Air-System ist bereits auf dem neuesten Stand. Sie können Ihr System jetzt verwenden oder einen weiteren Lautsprecher zum Netzwerk hinzufügen.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>Software Ihres Tavrin‑Air-Systems wird aktualisiert</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Dies kann bis zu 5 Minuten dauern. Trennen Sie das Tavrin‑Air-System nicht von Ihrem Computer oder von der Stromversorgung.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Softwareupdate erfolgreich</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Das Tavrin‑Air-System wurde erfolgreich aktualisiert. Sie können Ihr System jetzt verwenden oder einen weiteren Lautsprecher einrichten.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Softwareupdate fehlgeschlagen</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Das Update des Tavrin‑Air-Systems ist fehlgeschlagen. Sie können Ihr System ohne Softwareupdate weiterverwenden oder das Update erneut ausführen. Wenn das Problem weiterhin besteht, wenden Sie sich an den Halvex-Produktsupport.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto-Meldungen</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Velto-Meldungen speichern</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Die Meldungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Schreibt die angezeigten Zeilen in eine Datei, Passwörter unkenntlich gemacht.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Die Datei ist eine Verknüpfung, die einem anderen Benutzer gehört. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Sie müssen das Einrichtungsprogramm aktualisieren, um fortzufahren. Bitte laden Sie die neueste Version unter &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; herunter.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Softwareupdate erforderlich</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Suche nach drahtlosen Netzwerken…</translation>
    </message>
</context>
</TS>
