<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
        <translation>Afslut</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Giv denne bruger adgang til højttaleren</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Denne bruger må ikke åbne højttalerens serielle port, og der er ikke installeret et hjælpeprogram på denne computer, som kan give adgang. Gør et af følgende i en terminal, og vælg derefter »Kontrollér igen«.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Installer højttalerens adgangsregel fra kildemappen (sudo beder om din adgangskode), og tag derefter højttaleren ud og sæt den i igen:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Eller føj denne bruger til gruppen »dialout«, og log derefter ud og ind igen:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>Højttalerens serielle port afviser stadig denne bruger. Kør en af kommandoerne ovenfor, og vælg derefter »Kontrollér igen«.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Kontrollér igen</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Kommando, der installerer adgangsreglen</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Kommando, der føjer denne bruger til gruppen dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Kopiér kommandoen, der installerer adgangsreglen</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Kopiér kommandoen, der føjer denne bruger til gruppen dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>Kommandoen er kopieret.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Indtast dine IP-netværksindstillinger nedenfor for at oprette forbindelse manuelt.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatisk IP-tildeling</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Statisk IP-tildeling</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adresse:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Undernetmaske:</translation>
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
        <translation>Ugyldigt format</translation>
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
        <translation>Angiv en adresse som f.eks. 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Angiv en undernetmaske som f.eks. 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Dette er selve netværkets adresse</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Dette er netværkets broadcastadresse</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Gatewayen skal ligge i samme undernet</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Gatewayen kan ikke være højttalerens egen adresse</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Angiv et servernavn eller en adresse uden http:// og uden mellemrum</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Angiv en port fra 1 til 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Sendes: automatisk IP-tildeling (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Sendes: IP %1, maske %2, gateway %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Sendes: IP %1, maske %2, gateway %3, DNS %4, %5, ingen proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Du kan løse problemet ved at frakoble Halvex Tavrin Air fra computeren og derefter fra strømmen. Hvis der er sat et batteri i, skal du tage batteriet ud og sætte det i igen.
Afslut derefter dette program, og start det igen. Følg vejledningen for at konfigurere din højttaler. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Der opstod en fejl</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Tilslut strøm</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Slut højttaleren til stikkontakten med den medfølgende strømadapter for at fortsætte.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Ingen højttaler fundet. Tilslut højttaleren via USB, eller angiv dens port med --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Flere højttalere er tilsluttet. Vælg én med --serial eller --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>Højttaleren svarer ikke. Frakobl den, tilslut den igen, og prøv igen.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Porten %1 kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Ugyldig værdi: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Netværket %1 blev ikke fundet. Angiv --security for et skjult netværk.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Forbundet til %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>Højttaleren kunne ikke forbinde til %1. Kontrollér adgangskoden.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Højttalerens software er opdateret.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Højttalerens software blev opdateret.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>Opdateringen mislykkedes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>En adgangskode modtages aldrig på kommandolinjen. Brug --passphrase-file FIL eller --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Annulleret.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Venter på den næste højttaler… (Ctrl+C for at stoppe)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Forbinder til %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Søger efter en opdatering…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Henter opdateringen… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Installerer opdateringen… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Indstillinger sendt; venter ikke på forbindelsen.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>Højttaleren er ikke på et Wi-Fi-netværk og kan derfor ikke opdateres. Konfigurer den først med tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>Netværket %1 kræver en adgangskode. Angiv den med --passphrase-file FIL eller --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Årsagen kendes ikke.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>Porten findes ikke længere. Tilslut højttaleren igen.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Denne bruger må ikke bruge porten. Installer adgangsreglen for den serielle port med konfigurationsprogrammet til Tavrin Air Wi-Fi, eller spørg din administrator.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Et andet program bruger porten (%1). Luk det, og prøv igen.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>En efterladt låsefil blokerer porten. Genstart computeren, eller bed din administrator om at fjerne låsefilen.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>Porten tilhører en anden bruger af denne computer. Tag højttalerens stik ud, og sæt det i igen, eller bed den anden bruger om at logge af.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>Computeren har ikke oprettet højttalerens serielle port. Bed din administrator om at kontrollere den serielle USB-driver.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>En anden driver har overtaget højttaleren. Luk programmer, der kan bruge den, og tag derefter højttalerens stik ud, og sæt det i igen.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Et andet program bruger porten. Luk det, og prøv igen.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>produkt-id</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>softwareversion</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>protokolversion</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>batteri</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>opdatering i gang</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>lydmodul</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>netværk</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>lavt</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>normalt</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>nej</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>forbundet</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>ikke forbundet</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>klar</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>ikke klar</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SIGNALSTYRKE</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>STREGER</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>KANAL</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SIKKERHED</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>KRYPTERING</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>NETVÆRK</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Adgangskodefilen %1 er ikke kun din: den tilhører en anden bruger, eller andre kan læse den. Intet blev sendt. Gør den til din egen og privat (chmod 600 %1), og prøv igen.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Brug: %1 [tilvalg] KOMMANDO</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Konfigurerer Tavrin Air-højttalere, der er tilsluttet via USB, uden et vindue.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Kommandoer:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>hver fundet højttaler med dens identitet og status</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>de Wi-Fi-netværk, som højttaleren kan se</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>forbind højttaleren til et Wi-Fi-netværk</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>opdater højttalerens software</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Tilvalg til kommandoen %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Vis denne hjælp.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Vis versionen.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Brug højttaleren på %1 uanset dens USB-identitet (kan gentages).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Brug højttaleren med dette serienummer.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Udskriv ét JSON-dokument på standardoutput.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Sekunder, der ventes på, at en højttaler tilsluttes (standard 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>Netværkets navn.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Sikkerhedstypen: none, wep, wpa eller wpa2 (standard: som fundet ved søgningen).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>Krypteringen: aes eller tkip (standard: som fundet ved søgningen, ellers aes for wpa2 og tkip for wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Læs adgangskoden eller WEP-nøglen fra %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Læs adgangskoden eller WEP-nøglen fra standardinput.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>Højttalerens nye navn; {serial} og {n} udfyldes.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Statisk IP-adresse (kræver --mask og --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Undernetmaske.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Gatewayens adresse.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Første DNS-server.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Anden DNS-server.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Proxyserver.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Sekunder, der ventes på, at højttaleren får forbindelse til netværket (standard 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Vent ikke på, at højttaleren får forbindelse til netværket.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Konfigurer den ene højttaler efter den anden indtil Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>En adgangskode eller nøgle modtages aldrig som argument: brug --passphrase-file eller --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Afslutningskoder:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>udført</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>forkert brug</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>ingen højttaler</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>højttaleren svarer ikke eller er forsvundet</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>forbindelsen til netværket mislykkedes (timeout, forkert adgangskode)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>opdateringen mislykkedes</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>ugyldigt input</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>porten er ikke tilgængelig</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>afbrudt (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>stoppet (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>STI</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>SERIENR</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SEKUNDER</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NAVN</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>SIKKERHED</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>KRYPTERING</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>FIL</translation>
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
        <translation>VÆRT:PORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Angiv én kommando: %1, %2, %3 eller %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Ukendt kommando: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 kræver et antal sekunder.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 hører til kommandoen %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>Kommandoen %1 kræver %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 accepterer none, wep, wpa eller wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 accepterer aes eller tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Angiv enten %1 eller %2, ikke begge.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 og %4 kræver %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 kræver %2 og %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 kræver %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 tager hver højttaler, så snart den tilsluttes; udelad %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Ukendt tilvalg: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Manglende værdi efter %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Uventet værdi efter %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Prøv '%1 --help' for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Brug det Wi-Fi-netværk, denne computer er på, med den sikkerhed, højttaleren ser for det.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Hent den gemte adgangskode til denne computers Wi-Fi-netværk fra NetworkManager. Spørger aldrig.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Denne computers netværk</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Denne computer er på %1 ved 5 GHz; højttaleren kan kun bruge 2,4 GHz-netværk. Vælg routerens navn for 2,4 GHz-netværket.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 er et skjult netværk: vælg Andet…, så er navnet udfyldt.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>Højttaleren kan endnu ikke se %1. Flyt højttaleren tættere på routeren; listen opdateres af sig selv.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Brug denne computers adgangskode</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Denne computer delte ikke adgangskoden; skriv den selv.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager melder intet Wi-Fi-netværk for denne computer.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager nægtede at dele den gemte adgangskode til denne computers netværk.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager har ingen gemt adgangskode til denne computers netværk.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Brug: %1 [tilvalg]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Forbinder en Tavrin Air-højttaler, der er tilsluttet via USB, til dit Wi-Fi-netværk.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Vis denne hjælp.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Vis versionen.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Brug højttaleren på %1 uanset dens USB-identitet (kan gentages).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>STI</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Udviklertilvalg:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Log den serielle trafik (med adgangskoder skjult) i ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Godkend to USB-til-seriel-adaptere som højttalere.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Din højttaler er nu konfigureret</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Du kan nu frakoble USB-kablet.&lt;/p&gt;
&lt;p&gt;Sådan bruger du AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Forbind din iPod touch, iPad eller iPhone til det samme Wi‑Fi-netværk.&lt;/li&gt;
&lt;li&gt;Start en musikapp på din enhed.&lt;/li&gt;
&lt;li&gt;Flyt lydstyrkeskyderen i musikappen ned i den nederste tredjedel af skalaen.&lt;/li&gt;
&lt;li&gt;Tryk på AirPlay-ikonet.&lt;/li&gt;
&lt;li&gt;Vælg Tavrin Air-systemet på listen over højttalere.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik her&lt;/a&gt; for at registrere dit produkt.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Tilføj højttaler</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Færdig</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Din højttaler er nu konfigureret</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Du kan nu frakoble USB-kablet.&lt;/p&gt;
&lt;p&gt;Sådan bruger du AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Forbind din iPod touch, iPad eller iPhone til det samme Wi‑Fi-netværk.&lt;/li&gt;
&lt;li&gt;Start en musikapp på din enhed.&lt;/li&gt;
&lt;li&gt;Flyt lydstyrkeskyderen i musikappen ned i den nederste tredjedel af skalaen.&lt;/li&gt;
&lt;li&gt;Tryk på AirPlay-ikonet.&lt;/li&gt;
&lt;li&gt;Vælg Tavrin Air-systemet på listen over højttalere.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik her&lt;/a&gt; for at registrere dit produkt.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Søg opdateringer</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Tilføj højttaler</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Færdig</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Kan ikke oprette forbindelse</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Der kunne ikke oprettes forbindelse til dit netværk. Adgangskoden er muligvis forkert. Indtast den igen, og prøv igen, eller prøv et andet netværk.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Lukker denne meddelelse. Konfigurationsskærmen åbnes igen, så du kan indtaste adgangskoden igen eller vælge et andet netværk.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Adgangsreglen kunne ikke installeres.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Der opstod et problem under installationen af højttalerens adgangsregel for den serielle port. Kontakt Halvex produktsupport.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Prøv igen</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Frakobl højttaleren, og tilslut den igen</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>Højttalerens adgangsregel for den serielle port er blevet installeret. Frakobl højttaleren, tilslut den igen, og kør derefter dette program igen for at fortsætte.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Tilslut senere</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Tilslut nu</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>Adgangsreglen for den serielle port er installeret</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Programmet kan nu bruge højttaleren. Hvis højttaleren er tilsluttet, og konfigurationen ikke finder den, skal du tage højttalerens stik ud og sætte det i igen.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Fortsæt</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Indtast tekst:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Returneret tekst:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Ryd</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>Højttaleren har oprettet forbindelse til netværket.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>Højttaleren kunne ikke oprette forbindelse til netværket.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>Højttalerens software er blevet opdateret.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>Højttalerens software er allerede den nyeste version.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Opdateringen af højttalerens software mislykkedes.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Vis</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Licensaftale</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Licensaftale</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Licensaftalen for dette program. Brug piletasterne og sidetasterne til at læse den.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Går tilbage til valg af sprog.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Accepterer licensaftalen og fortsætter konfigurationen.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>da_DK</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Højttalerens adgangsregel for den serielle port installeres. Vent venligst…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>Adgangsreglen for den serielle port er allerede ved at blive installeret.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Computeren mangler værktøjerne til at installere adgangsreglen for den serielle port. Geninstaller konfigurationsprogrammet til Tavrin Air Wi‑Fi fra dets pakke.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Anmodningen om administratoradgangskoden blev lukket, så adgangsreglen for den serielle port blev ikke installeret.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Denne bruger må ikke installere adgangsreglen for den serielle port. Spørg computerens administrator.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>Adgangsreglen for den serielle port kunne ikke installeres.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Højttalernavn</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Indtast netværksadgangskode</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Vis adgangskode</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Indtast oplysningerne om dit Wi‑Fi-netværk nedenfor. Hvis du har mere end én Tavrin Air, skal du vælge et entydigt navn, som gør det nemt at genkende systemet, f.eks. »Halvex-højttaler i stuen«.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Sikkerhedstype</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Indtast Wi‑Fi-netværkets navn</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Disse indstillinger kan ikke sendes: Angiv et netværksnavn, vælg sikkerhedstypen, og tryk derefter på Forbind igen.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Flere USB-forbindelser</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Der er registreret flere USB-forbindelser. Du kan kun konfigurere ét Tavrin Air-system ad gangen. Frakobl de øvrige Halvex-systemer.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Vælg dit netværk, og indtast adgangskoden til netværket nedenfor. Hvis du har mere end én Tavrin Air, skal du vælge et entydigt navn, som gør det nemt at genkende systemet, f.eks. »Halvex-højttaler i stuen«.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Højttalernavn</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Vælg dit Wi‑Fi-netværk</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Indtast netværksadgangskode</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Vis adgangskode</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Adgangskoden skal have mindst 8 tegn.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Adgangskoden er for lang: højst 63 tegn (bogstaver som æ, ø og å og ikke-latinske bogstaver tæller dobbelt eller mere) eller præcis 64 hexadecimale cifre.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>En WEP-nøgle har 5 eller 13 tegn eller 10 eller 26 hexadecimale cifre (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Adgangskoden indeholder et linjeskift eller et andet usynligt tegn. Skriv den igen.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Dette netværks navn kan ikke sendes tilbage til højttaleren nøjagtigt, som det blev modtaget, så højttaleren kan ikke oprette forbindelse til det herfra. Vælg et andet netværk.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Disse indstillinger kan ikke sendes: Angiv et netværksnavn, vælg sikkerhedstypen, og tryk derefter på Forbind igen.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Brug samme netværk og adgangskode som %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Slut Tavrin Air-systemet til denne computer med det medfølgende USB-kabel for at fortsætte. Sørg for, at Tavrin Air-systemet er tilsluttet strøm. Hvis USB-kablet allerede er tilsluttet, kan du prøve at frakoble det og tilslutte det igen.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB-forbindelsen er afbrudt</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB-forbindelse</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Slut Tavrin Air-systemet til denne computer med det medfølgende USB-kabel for at fortsætte. Sørg for, at Tavrin Air-systemet er tilsluttet strøm. Hvis USB-kablet allerede er tilsluttet, kan du prøve at frakoble det og tilslutte det igen.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Højttalerens serielle port kan ikke åbnes</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Et andet program bruger højttalerens serielle port. Luk programmet nedenfor. Konfigurationen fortsætter af sig selv, så snart porten er ledig.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Et andet program bruger højttalerens serielle port, men det kan ikke vises hvilket. Luk andre programmer, der kan bruge porten, f.eks. en terminal eller et værktøj til serielle porte. Konfigurationen fortsætter af sig selv, så snart porten er ledig.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Højttalerens serielle port er blokeret af en efterladt låsefil. Genstart computeren, eller bed din administrator om at fjerne låsefilen.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Højttalerens serielle port tilhører en anden bruger af computeren. Tag højttalerens stik ud, og sæt det i igen, eller bed den anden bruger om at logge af.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>Højttaleren er tilsluttet, men computeren har ikke oprettet dens serielle port. Tag højttalerens stik ud, og sæt det i igen. Hvis det ikke hjælper, skal du bede din administrator om at kontrollere computerens USB-serielle driver.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>Højttaleren er tilsluttet, men en anden driver har overtaget den. Luk programmer, der kan bruge den, og tag derefter højttalerens stik ud, og sæt det i igen.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Højttalerens serielle port kunne ikke åbnes. Tag højttalerens stik ud, og sæt det i igen.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Denne bruger må ikke bruge højttalerens serielle port. Tag højttaleren ud, og sæt den i igen. Hjælper det ikke, så bed din administrator om at installere højttalerens adgangsregel, eller føj denne bruger til gruppen »dialout« (sudo usermod -aG dialout $USER), og log ind igen. Konfigurationen fortsætter af sig selv, så snart porten kan åbnes.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Tillad adgang</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Eller installer adgangsreglen fra kildemappen, og tag derefter højttaleren ud og sæt den i igen:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Kommando, der installerer adgangsreglen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Føj din højttaler til netværket</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Konfigurationsprogram til Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Føj din højttaler til netværket</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Opretter forbindelse til dit netværk. Det kan tage op til 2 minutter. Vent venligst…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Annullerer forbindelsen…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Konfigurationen er fuldført</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Søger efter opdatering…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Henter opdatering…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Installerer opdatering…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adresse:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Påkrævet</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Produkt-id:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Andet…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Avanceret konfiguration</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Kontroller netværksforbindelsen, og prøv igen.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Du kan fortsætte med at bruge systemet uden at opdatere softwaren, eller du kan prøve at køre opdateringen igen. Hvis problemet fortsætter, skal du kontakte Halvex produktsupport.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock er til</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Netværk:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Computeroplysninger</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Kontroller USB-forbindelsen mellem Tavrin Air-systemet og computeren, og prøv at køre opdateringen igen. Hvis problemet fortsætter, skal du kontakte Halvex produktsupport.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Systemoplysninger</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Signalstyrke:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Operativsystem:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Samlet hukommelse (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Ledig hukommelse (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Navn, Kanalnummer, Styrke</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Ikke forbundet til Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Ikke tilgængelig</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-adresse:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Version af lydmodul:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Signalniveau (RSSI, dBm):</translation>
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
        <translation>Vil du afslutte, mens højttaleren opdateres?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>Højttaleren gør selv softwareopdateringen færdig. Hold den tilsluttet strøm, indtil den er genstartet. Hvis du afslutter nu, holder dette program op med at følge opdateringen og kan ikke fortælle dig, hvordan den endte.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Fortsæt med at følge</translation>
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
        <translation>Vælg dit sprog.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>De sprog, som programmet kan vises på. Vælg et med piletasterne, og tryk derefter på OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Viser konfigurationsprogrammet på det valgte sprog og fortsætter.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>En Tavrin Air-højttaler, der er tilsluttet via USB, opretter forbindelse til et netværk eller opdaterer sin software.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Højttalerens adresse: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>Højttaleren er på samme netværk som denne computer.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>Højttaleren er ikke på denne computers netværk: højttalerens adresse er %1, og denne computer er på %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Højttalere konfigureret i denne kørsel</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Kopiér liste</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>tilsluttet</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>opdateret</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>mislykkedes</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Udviklerværktøjer</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet-proxy-timeout (sekunder)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Indtastet Bramlet-proxy-timeout:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto-skærmvælger</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Deaktiver dialoger</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Aktivér dialoger</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Vis Velto-meddelelser</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Hele sekunder fra 1 til 99. Tryk på Enter for at anvende; alt andet ignoreres.</translation>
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
        <translation>Fejlfinding</translation>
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
        <translation>Ingen softwareopdatering nødvendig</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Dit Tavrin Air-system er allerede opdateret. Du kan begynde at bruge systemet eller føje endnu en højttaler til netværket.</translation>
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
        <translation>Opdaterer softwaren på dit Tavrin Air-system</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Det kan tage op til 5 minutter. Frakobl ikke Tavrin Air-systemet fra computeren eller fra strømmen.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Softwareopdateringen er gennemført</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air-systemet er blevet opdateret. Du kan begynde at bruge systemet eller konfigurere endnu en højttaler.</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Softwareopdateringen mislykkedes</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Du kan fortsætte med at bruge systemet uden at opdatere softwaren, eller du kan prøve at køre opdateringen igen. Hvis problemet fortsætter, skal du kontakte Halvex produktsupport.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto-meddelelser</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Gem…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Gem Velto-meddelelser</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Meddelelserne kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Skriver de viste linjer til en fil med adgangskoder skjult.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Filen er et link, der tilhører en anden bruger. Vælg et andet navn.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Du skal opdatere konfigurationsprogrammet for at fortsætte. Gå til &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; for at hente den nyeste version.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Softwareopdatering påkrævet</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Søger efter trådløse netværk…</translation>
    </message>
</context>
</TS>
