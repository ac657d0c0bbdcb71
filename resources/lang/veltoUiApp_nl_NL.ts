<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Deze gebruiker toegang tot de luidspreker geven</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Deze gebruiker mag de seriële poort van de luidspreker niet openen, en op deze computer is geen hulpprogramma geïnstalleerd dat dit kan toestaan. Doe een van de volgende dingen in een terminal en kies daarna 'Opnieuw controleren'.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Installeer de toegangsregel van de luidspreker vanuit de bronmap (sudo vraagt om uw wachtwoord), koppel daarna de luidspreker los en sluit hem opnieuw aan:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Of voeg deze gebruiker toe aan de groep 'dialout', meld u daarna af en weer aan:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>De seriële poort van de luidspreker weigert deze gebruiker nog steeds. Voer een van de bovenstaande opdrachten uit en kies daarna 'Opnieuw controleren'.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Opdracht die de toegangsregel installeert</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Opdracht die deze gebruiker aan de groep dialout toevoegt</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>De opdracht kopiëren die de toegangsregel installeert</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>De opdracht kopiëren die deze gebruiker aan de groep dialout toevoegt</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>De opdracht is gekopieerd.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Voer hieronder uw IP-netwerkinstellingen in om handmatig verbinding te maken.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatische IP-toewijzing</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Statische IP-toewijzing</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Subnetmasker:</translation>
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
        <translation>Ongeldige indeling</translation>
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
        <translation>Proxypoort:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Voer een adres in zoals 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Voer een subnetmasker in zoals 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Dit is het adres van het netwerk zelf</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Dit is het broadcastadres van het netwerk</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>De gateway moet in hetzelfde subnet liggen</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>De gateway kan niet het eigen adres van de luidspreker zijn</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Voer een servernaam of adres in, zonder http:// of spaties</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Voer een poort in van 1 tot 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Wordt verzonden: automatische IP-toewijzing (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Wordt verzonden: IP %1, masker %2, gateway %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Wordt verzonden: IP %1, masker %2, gateway %3, DNS %4, %5, geen proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Koppel de Halvex Tavrin Air los van uw computer en haal daarna de stekker van de Tavrin Air uit het stopcontact om dit probleem op te lossen. Als er een accu is geplaatst, verwijdert u de accu en plaatst u deze daarna terug.
Sluit vervolgens deze toepassing af en start deze opnieuw. Volg de instructies om uw luidspreker in te stellen. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Er is een fout opgetreden</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Stroom aansluiten</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Sluit de luidspreker met de meegeleverde netadapter aan op het stopcontact om door te gaan.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Geen luidspreker gevonden. Sluit de luidspreker aan via USB of geef de poort op met --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Er zijn meerdere luidsprekers aangesloten. Kies er een met --serial of --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>De luidspreker reageert niet. Koppel hem los, sluit hem opnieuw aan en probeer het nogmaals.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Kan de poort %1 niet openen: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Ongeldige waarde: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Het netwerk %1 is niet gevonden. Geef voor een verborgen netwerk --security op.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Verbonden met %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>De luidspreker kon geen verbinding maken met %1. Controleer het wachtwoord.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>De software van de luidspreker is up-to-date.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>De software van de luidspreker is bijgewerkt.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>De update is mislukt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Een wachtwoord wordt nooit op de opdrachtregel aangenomen. Gebruik --passphrase-file BESTAND of --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Wachten op de volgende luidspreker… (Ctrl+C om te stoppen)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Verbinden met %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Zoeken naar een update…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Update downloaden… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Update installeren… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Instellingen verzonden; er wordt niet op de verbinding gewacht.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>De luidspreker is niet met een Wi-Fi-netwerk verbonden en kan daarom geen update uitvoeren. Hij moet eerst worden ingesteld met tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>Het netwerk %1 vraagt om een wachtwoord. Geef het op met --passphrase-file BESTAND of --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>De oorzaak is niet bekend.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>De poort bestaat niet meer. Sluit de luidspreker opnieuw aan.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Deze gebruiker mag de poort niet gebruiken. Installeer de toegangsregel voor de seriële poort met het installatieprogramma voor Tavrin Air Wi-Fi of vraag uw beheerder om hulp.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Een ander programma gebruikt de poort (%1). Sluit het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Een achtergebleven vergrendelingsbestand blokkeert de poort. Start de computer opnieuw op of vraag uw beheerder het vergrendelingsbestand te verwijderen.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>De poort is van een andere gebruiker van deze computer. Koppel de luidspreker los en sluit hem opnieuw aan, of vraag de andere gebruiker zich af te melden.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>De computer heeft de seriële poort van de luidspreker niet ingesteld. Vraag uw beheerder het seriële USB-stuurprogramma te controleren.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Een ander stuurprogramma heeft de luidspreker overgenomen. Sluit programma's die hem kunnen gebruiken en koppel daarna de luidspreker los en sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Een ander programma gebruikt de poort. Sluit het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>product-ID</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>softwareversie</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>protocolversie</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>accu</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>update bezig</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>audiomodule</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>netwerk</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>laag</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>goed</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>nee</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>niet verbonden</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>gereed</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>niet gereed</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SIGNAAL</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>STREEPJES</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>KANAAL</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>BEVEILIGING</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>VERSLEUTELING</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>NETWERK</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Het wachtwoordbestand %1 is niet alleen van u: het is van een andere gebruiker, of anderen kunnen het lezen. Er is niets verzonden. Maak het van uzelf en privé (chmod 600 %1) en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Gebruik: %1 [opties] OPDRACHT</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Stelt via USB aangesloten Tavrin Air-luidsprekers in, zonder venster.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>elke gevonden luidspreker, met identiteit en status</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>de Wi-Fi-netwerken die de luidspreker ziet</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>de luidspreker met een Wi-Fi-netwerk verbinden</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>de software van de luidspreker bijwerken</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Opties van de opdracht %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>De luidspreker op %1 gebruiken, ongeacht zijn USB-identiteit (herhaalbaar).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>De luidspreker met dit serienummer gebruiken.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Eén JSON-document naar de standaarduitvoer schrijven.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Seconden wachten tot er een luidspreker wordt aangesloten (standaard 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>De naam van het netwerk.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Het beveiligingstype: none, wep, wpa of wpa2 (standaard: zoals gevonden bij het zoeken).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>De versleuteling: aes of tkip (standaard: zoals gevonden bij het zoeken, anders aes voor wpa2 en tkip voor wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Het wachtwoord of de WEP-sleutel uit %1 lezen.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Het wachtwoord of de WEP-sleutel van de standaardinvoer lezen.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>De nieuwe naam van de luidspreker; {serial} en {n} worden ingevuld.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Statisch IP-adres (vereist --mask en --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Subnetmasker.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Adres van de gateway.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Eerste DNS-server.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Tweede DNS-server.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Proxyserver.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Seconden wachten tot de luidspreker verbinding heeft met het netwerk (standaard 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Niet wachten tot de luidspreker verbinding heeft met het netwerk.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>De ene luidspreker na de andere instellen tot Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Een wachtwoord of sleutel wordt nooit als argument aangenomen: gebruik --passphrase-file of --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Afsluitcodes:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>voltooid</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>onjuist gebruik</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>geen luidspreker</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>luidspreker reageert niet of is verdwenen</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>verbinden met het netwerk mislukt (time-out, onjuist wachtwoord)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>update mislukt</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>ongeldige invoer</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>poort niet toegankelijk</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>onderbroken (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>beëindigd (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>PAD</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>SERIENR</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SECONDEN</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>BEVEILIGING</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>VERSLEUTELING</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>ADRES</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MASKER</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>HOST:POORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Geef één opdracht op: %1, %2, %3 of %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Onbekende opdracht: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 verwacht een aantal seconden.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 hoort bij de opdracht %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>De opdracht %1 vereist %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 accepteert none, wep, wpa of wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 accepteert aes of tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Geef %1 of %2 op, niet beide.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 en %4 vereisen %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 vereist %2 en %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 verwacht %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 neemt elke luidspreker zodra die wordt aangesloten; laat %2 weg.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Onbekende optie: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Ontbrekende waarde na %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Onverwachte waarde na %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Probeer '%1 --help' voor meer informatie.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Het wifi-netwerk van deze computer gebruiken, met de beveiliging die de luidspreker ervoor ziet.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Het opgeslagen wachtwoord van het wifi-netwerk van deze computer uit NetworkManager halen. Vraagt er nooit om.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Netwerk van deze computer</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Deze computer is verbonden met %1 op 5 GHz; de luidspreker maakt alleen verbinding met 2,4 GHz-netwerken. Kies de 2,4 GHz-netwerknaam van uw router.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 is een verborgen netwerk: kies Overig… en de naam is al ingevuld.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>De luidspreker ziet %1 nog niet. Zet de luidspreker dichter bij de router; de lijst wordt vanzelf vernieuwd.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Wachtwoord van deze computer gebruiken</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Deze computer heeft het wachtwoord niet gedeeld; typ het zelf.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager meldt geen wifi-netwerk voor deze computer.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager weigerde het opgeslagen wachtwoord van het netwerk van deze computer te delen.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager heeft geen opgeslagen wachtwoord voor het netwerk van deze computer.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Verbindt een via USB aangesloten Tavrin Air-luidspreker met uw Wi-Fi-netwerk.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>De luidspreker op %1 gebruiken, ongeacht zijn USB-identiteit (herhaalbaar).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>PAD</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Ontwikkelaarsoptie:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Het seriële verkeer (met wachtwoorden gemaskeerd) vastleggen in ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Twee USB-naar-serieel-adapters als luidsprekers accepteren.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Uw luidspreker is nu ingesteld</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;U kunt de USB-kabel nu loskoppelen.&lt;/p&gt;
&lt;p&gt;AirPlay gebruiken:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Verbind uw iPod touch, iPad of iPhone met hetzelfde Wi‑Fi-netwerk.&lt;/li&gt;
&lt;li&gt;Start een muziek-app op uw apparaat.&lt;/li&gt;
&lt;li&gt;Zet de volumeschuifregelaar in de muziek-app in het onderste derde deel van de schaal.&lt;/li&gt;
&lt;li&gt;Tik op het AirPlay-symbool.&lt;/li&gt;
&lt;li&gt;Selecteer het Tavrin Air-systeem in de lijst met luidsprekers.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik hier&lt;/a&gt; om uw product te registreren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Nog een luidspreker toevoegen</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Voltooien</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Uw luidspreker is nu ingesteld</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;U kunt de USB-kabel nu loskoppelen.&lt;/p&gt;
&lt;p&gt;AirPlay gebruiken:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Verbind uw iPod touch, iPad of iPhone met hetzelfde Wi‑Fi-netwerk.&lt;/li&gt;
&lt;li&gt;Start een muziek-app op uw apparaat.&lt;/li&gt;
&lt;li&gt;Zet de volumeschuifregelaar in de muziek-app in het onderste derde deel van de schaal.&lt;/li&gt;
&lt;li&gt;Tik op het AirPlay-symbool.&lt;/li&gt;
&lt;li&gt;Selecteer het Tavrin Air-systeem in de lijst met luidsprekers.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik hier&lt;/a&gt; om uw product te registreren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Updates zoeken</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Nog een luidspreker toevoegen</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Voltooien</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Kan geen verbinding maken</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Kan geen verbinding maken met uw netwerk. Mogelijk is uw wachtwoord onjuist. Voer het opnieuw in en probeer het nogmaals, of probeer een ander netwerk.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Sluit dit bericht. Het installatiescherm wordt opnieuw geopend, zodat u het wachtwoord opnieuw kunt invoeren of een ander netwerk kunt kiezen.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Installatie van de toegangsregel is mislukt.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Er is een probleem opgetreden bij het installeren van de toegangsregel voor de seriële poort van de luidspreker. Neem contact op met de productondersteuning van Halvex.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Luidspreker loskoppelen en opnieuw aansluiten</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>De toegangsregel voor de seriële poort van de luidspreker is geïnstalleerd. Koppel de luidspreker los, sluit deze opnieuw aan en start dit programma daarna opnieuw om door te gaan.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Later aansluiten</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Nu aansluiten</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>De toegangsregel voor de seriële poort is geïnstalleerd</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Dit programma kan de luidspreker nu gebruiken. Als de luidspreker is aangesloten en de installatie hem niet vindt, koppelt u de luidspreker los en sluit u hem opnieuw aan.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Doorgaan</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Tekst invoeren:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Teruggestuurde tekst:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>De luidspreker is verbonden met het netwerk.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>De luidspreker kon geen verbinding maken met het netwerk.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>De software van de luidspreker is bijgewerkt.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>De software van de luidspreker is al up-to-date.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>De software-update van de luidspreker is mislukt.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Weergeven</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Akkoord</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>De licentieovereenkomst van dit programma. Lees deze met de pijltoetsen en de paginatoetsen.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Gaat terug naar de taalkeuze.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Gaat akkoord met de licentieovereenkomst en gaat verder met de installatie.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>nl_NL</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>De toegangsregel voor de seriële poort van de luidspreker wordt geïnstalleerd. Even geduld…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>De toegangsregel voor de seriële poort wordt al geïnstalleerd.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Op deze computer ontbreken de hulpmiddelen om de toegangsregel voor de seriële poort te installeren. Installeer het installatieprogramma voor Tavrin Air Wi‑Fi opnieuw vanuit het pakket.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Het verzoek om het beheerderswachtwoord is gesloten, dus de toegangsregel voor de seriële poort is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Deze gebruiker mag de toegangsregel voor de seriële poort niet installeren. Vraag het aan de beheerder van de computer.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>De toegangsregel voor de seriële poort kon niet worden geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Luidsprekernaam</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Voer uw netwerkwachtwoord in</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Voer hieronder de gegevens van uw Wi‑Fi-netwerk in. Als u meer dan één Tavrin Air hebt, kiest u een unieke naam waaraan u het systeem kunt herkennen, bijvoorbeeld &quot;Halvex-luidspreker woonkamer&quot;.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Beveiligingstype</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Voer uw Wi‑Fi-netwerknaam in</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Deze instellingen kunnen niet worden verzonden: voer een netwerknaam in, kies de beveiliging en klik opnieuw op Verbinden.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Meerdere USB-verbindingen</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Er zijn meerdere USB-verbindingen gedetecteerd. U kunt slechts één Tavrin Air-systeem tegelijk instellen. Koppel de overige Halvex-systemen los.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Selecteer hieronder uw netwerk en voer uw netwerkwachtwoord in. Als u meer dan één Tavrin Air hebt, kiest u een unieke naam waaraan u het systeem kunt herkennen, bijvoorbeeld &quot;Halvex-luidspreker woonkamer&quot;.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Luidsprekernaam</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Selecteer uw Wi‑Fi-netwerk</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Voer uw netwerkwachtwoord in</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Het wachtwoord moet minstens 8 tekens bevatten.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Het wachtwoord is te lang: hoogstens 63 tekens (letters met accenten en niet-Latijnse letters tellen dubbel of meer), of precies 64 hexadecimale cijfers.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Een WEP-sleutel heeft 5 of 13 tekens, of 10 of 26 hexadecimale cijfers (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Het wachtwoord bevat een regeleinde of een ander onzichtbaar teken. Typ het opnieuw.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>De naam van dit netwerk kan niet precies zoals ontvangen naar de luidspreker worden teruggestuurd, dus de luidspreker kan hier geen verbinding mee maken. Kies een ander netwerk.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Deze instellingen kunnen niet worden verzonden: voer een netwerknaam in, kies de beveiliging en klik opnieuw op Verbinden.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Hetzelfde netwerk en wachtwoord gebruiken als %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Sluit het Tavrin Air-systeem met de meegeleverde USB-kabel aan op deze computer om door te gaan. Zorg ervoor dat het Tavrin Air-systeem op de stroom is aangesloten. Als de USB-kabel al is aangesloten, koppelt u deze los en sluit u deze opnieuw aan.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB-verbinding verbroken</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB-verbinding</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Sluit het Tavrin Air-systeem met de meegeleverde USB-kabel aan op deze computer om door te gaan. Zorg ervoor dat het Tavrin Air-systeem op de stroom is aangesloten. Als de USB-kabel al is aangesloten, koppelt u deze los en sluit u deze opnieuw aan.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>De seriële poort van de luidspreker kan niet worden geopend</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Een ander programma gebruikt de seriële poort van de luidspreker. Sluit het hieronder genoemde programma; de installatie gaat vanzelf verder zodra de poort vrij is.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Een ander programma gebruikt de seriële poort van de luidspreker, maar niet te zien is welk. Sluit andere programma's die de poort kunnen gebruiken, zoals een terminal of een hulpmiddel voor seriële poorten; de installatie gaat vanzelf verder zodra de poort vrij is.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>De seriële poort van de luidspreker wordt geblokkeerd door een achtergebleven vergrendelingsbestand. Start de computer opnieuw op of vraag uw beheerder het vergrendelingsbestand te verwijderen.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>De seriële poort van de luidspreker hoort bij een andere gebruiker van deze computer. Koppel de luidspreker los en sluit hem opnieuw aan, of vraag de andere gebruiker zich af te melden.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>De luidspreker is aangesloten, maar de computer heeft de seriële poort niet ingesteld. Koppel de luidspreker los en sluit hem opnieuw aan. Helpt dat niet, vraag uw beheerder dan het USB-seriële stuurprogramma van de computer te controleren.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>De luidspreker is aangesloten, maar een ander stuurprogramma heeft hem overgenomen. Sluit programma's die hem mogelijk gebruiken, koppel de luidspreker daarna los en sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>De seriële poort van de luidspreker kon niet worden geopend. Koppel de luidspreker los en sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Deze gebruiker mag de seriële poort van de luidspreker niet gebruiken. Koppel de luidspreker los en sluit hem opnieuw aan. Helpt dat niet, vraag dan uw beheerder de toegangsregel van de luidspreker te installeren, of voeg deze gebruiker toe aan de groep 'dialout' (sudo usermod -aG dialout $USER) en meld u opnieuw aan. De installatie gaat vanzelf verder zodra de poort opengaat.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Toegang toestaan</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Of installeer de toegangsregel vanuit de bronmap, koppel daarna de luidspreker los en sluit hem opnieuw aan:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Opdracht die de toegangsregel installeert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Luidspreker aan het netwerk toevoegen</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Installatieprogramma voor Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Luidspreker aan het netwerk toevoegen</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Verbinding maken met uw netwerk. Dit kan tot 2 minuten duren. Even geduld…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Verbinding annuleren…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Controleren op update…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Update downloaden…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Update installeren…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Verplicht</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Product-ID:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Overig…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>De update van het Tavrin Air-systeem is mislukt. Controleer uw netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>De update van het Tavrin Air-systeem is mislukt. U kunt uw systeem blijven gebruiken zonder de software bij te werken, of u kunt de update opnieuw uitvoeren. Neem contact op met de productondersteuning van Halvex als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock aan</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Netwerk:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Computergegevens</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>De update van het Tavrin Air-systeem is mislukt. Controleer de USB-verbinding tussen het Tavrin Air-systeem en uw computer en voer de update opnieuw uit. Neem contact op met de productondersteuning van Halvex als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Signaalsterkte:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Besturingssysteem:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Totaal geheugen (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Beschikbaar geheugen (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Netwerken</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Naam, Kanaalnummer, Sterkte</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Niet verbonden met Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-adres:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Versie audiomodule:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Signaalniveau (RSSI, dBm):</translation>
    </message>
    <message>
        <source>01204</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdateDialog</name>
    <message>
        <source>01287</source>
        <translation>Afsluiten tijdens de update van de luidspreker?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>De luidspreker voltooit de software-update zelf. Houd hem aangesloten op de stroom tot hij opnieuw is opgestart. Als u nu afsluit, volgt dit programma de update niet meer en kan het u niet vertellen hoe die is afgelopen.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Blijven volgen</translation>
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
        <translation>Selecteer uw taal.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>De talen waarin dit programma kan worden weergegeven. Kies er een met de pijltoetsen en druk daarna op OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Toont het installatieprogramma in de gekozen taal en gaat verder.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>Een via USB aangesloten Tavrin Air-luidspreker maakt verbinding met een netwerk of werkt zijn software bij.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Adres van de luidspreker: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>De luidspreker zit op hetzelfde netwerk als deze computer.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>De luidspreker zit niet op het netwerk van deze computer: het adres van de luidspreker is %1 en deze computer zit op %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>In deze sessie ingestelde luidsprekers</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Lijst kopiëren</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>bijgewerkt</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>mislukt</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Ontwikkelaarshulpmiddelen</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet-proxytime-out (seconden)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Ingevoerde Bramlet-proxytime-out:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto-schermkiezer</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Dialoogvensters uitschakelen</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Dialoogvensters inschakelen</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Velto-berichten weergeven</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Hele seconden van 1 tot 99. Druk op Enter om toe te passen; al het andere wordt genegeerd.</translation>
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
        <translation>Probleemoplossing</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Ondersteuning</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Geen software-update nodig</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Uw Tavrin Air-systeem is al up-to-date. U kunt uw systeem nu gebruiken of nog een luidspreker aan het netwerk toevoegen.</translation>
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
        <translation>De software van uw Tavrin Air-systeem wordt bijgewerkt</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Dit kan tot 5 minuten duren. Koppel het Tavrin Air-systeem niet los van uw computer of van de stroom.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Software-update geslaagd</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Het Tavrin Air-systeem is bijgewerkt. U kunt uw systeem nu gebruiken of nog een luidspreker instellen.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Software-update mislukt</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>De update van het Tavrin Air-systeem is mislukt. U kunt uw systeem blijven gebruiken zonder de software bij te werken, of u kunt de update opnieuw uitvoeren. Neem contact op met de productondersteuning van Halvex als het probleem zich blijft voordoen.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto-berichten</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Velto-berichten opslaan</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>De berichten konden niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Schrijft de getoonde regels naar een bestand, met wachtwoorden gemaskeerd.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Het bestand is een koppeling die van een andere gebruiker is. Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>U moet het installatieprogramma bijwerken om door te gaan. Ga naar &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; om de nieuwste versie te downloaden.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Software-update vereist</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Zoeken naar draadloze netwerken…</translation>
    </message>
</context>
</TS>
