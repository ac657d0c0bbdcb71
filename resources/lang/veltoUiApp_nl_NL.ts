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
        <source>00001</source>
        <translation>Er is een beheerderswachtwoord vereist</translation>
    </message>
    <message>
        <source>00002</source>
        <translation>De toegangsregel voor de seriële poort van de luidspreker is nog niet geïnstalleerd. Voor de installatie is een beheerderswachtwoord vereist. Start dit programma opnieuw en voer een beheerderswachtwoord in wanneer het systeem daarom vraagt, of vraag uw beheerder om hulp.</translation>
    </message>
    <message>
        <source>00003</source>
        <translation>Afsluiten</translation>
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
        <translation>Voer een poort in van 1 tot 65535</translation>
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
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Koppel de Halvex Tavrin Air los van uw computer en haal daarna de stekker van de Tavrin Air uit het stopcontact om dit probleem op te lossen. Als er een accu is geplaatst, verwijdert u de accu en plaatst u deze daarna terug.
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
&lt;li&gt;Verbind uw iPod touch, iPad of iPhone met hetzelfde Wi-Fi-netwerk.&lt;/li&gt;
&lt;li&gt;Start een muziek-app op uw apparaat.&lt;/li&gt;
&lt;li&gt;Zet de volumeschuifregelaar in de muziek-app in het onderste derde deel van de schaal.&lt;/li&gt;
&lt;li&gt;Tik op het AirPlay-symbool.&lt;/li&gt;
&lt;li&gt;Selecteer het Tavrin Air-systeem in de lijst met luidsprekers.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik hier&lt;/a&gt; om uw product te registreren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Nog een toevoegen</translation>
    </message>
    <message>
        <source>00046</source>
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
&lt;li&gt;Verbind uw iPod touch, iPad of iPhone met hetzelfde Wi-Fi-netwerk.&lt;/li&gt;
&lt;li&gt;Start een muziek-app op uw apparaat.&lt;/li&gt;
&lt;li&gt;Zet de volumeschuifregelaar in de muziek-app in het onderste derde deel van de schaal.&lt;/li&gt;
&lt;li&gt;Tik op het AirPlay-symbool.&lt;/li&gt;
&lt;li&gt;Selecteer het Tavrin Air-systeem in de lijst met luidsprekers.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik hier&lt;/a&gt; om uw product te registreren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <translation>Updates zoeken</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Nog een toevoegen</translation>
    </message>
    <message>
        <source>00046</source>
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
        <translation>Later aansluiten</translation>
    </message>
    <message>
        <source>00014</source>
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
        <translation>Op deze computer ontbreken de hulpmiddelen om de toegangsregel voor de seriële poort te installeren. Installeer Tavrin Air Wi-Fi Setup opnieuw vanuit het pakket.</translation>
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
        <translation>Voer hieronder de gegevens van uw Wi-Fi-netwerk in. Als u meer dan één Tavrin Air hebt, kiest u een unieke naam waaraan u het systeem kunt herkennen, bijvoorbeeld &quot;Halvex-luidspreker woonkamer&quot;.</translation>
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
        <translation>Voer uw Wi-Fi-netwerknaam in</translation>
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
        <translation>Er zijn meerdere USB-verbindingen gedetecteerd. U kunt slechts één Tavrin Air-systeem tegelijk instellen. Koppel de overige Halvex-systemen los.</translation>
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
        <translation>Selecteer hieronder uw netwerk en voer uw netwerkwachtwoord in. Als u meer dan één Tavrin Air hebt, kiest u een unieke naam waaraan u het systeem kunt herkennen, bijvoorbeeld &quot;Halvex-luidspreker woonkamer&quot;.</translation>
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
        <translation>Selecteer uw Wi-Fi-netwerk</translation>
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
        <translation>Het wachtwoord moet minstens 8 tekens bevatten.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Het wachtwoord is te lang: hoogstens 63 tekens (letters met accenten en niet-Latijnse letters tellen dubbel of meer), of precies 64 hexadecimale cijfers.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Een WEP-sleutel heeft 5 of 13 tekens, of 10 of 26 hexadecimale cijfers (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Het wachtwoord bevat een regeleinde of een ander onzichtbaar teken. Typ het opnieuw.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Deze instellingen kunnen niet worden verzonden: voer een netwerknaam in, kies de beveiliging en klik opnieuw op Verbinden.</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Sluit het Tavrin Air-systeem met de meegeleverde USB-kabel aan op deze computer om door te gaan. Zorg ervoor dat het Tavrin Air-systeem op de stroom is aangesloten. Als de USB-kabel al is aangesloten, koppelt u deze los en sluit u deze opnieuw aan.</translation>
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
        <translation>Sluit het Tavrin Air-systeem met de meegeleverde USB-kabel aan op deze computer om door te gaan. Zorg ervoor dat het Tavrin Air-systeem op de stroom is aangesloten. Als de USB-kabel al is aangesloten, koppelt u deze los en sluit u deze opnieuw aan.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>De seriële poort van de luidspreker kan niet worden geopend</translation>
    </message>
    <message>
        <source>00461</source>
        <translation>Deze gebruiker mag de seriële poort van de luidspreker niet gebruiken. Koppel de luidspreker los en sluit hem opnieuw aan. Helpt dat niet, dan ontbreekt de toegangsregel voor de seriële poort: start dit programma opnieuw en voer een beheerderswachtwoord in wanneer het systeem daarom vraagt, of vraag uw beheerder om hulp.</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Een ander programma gebruikt de seriële poort van de luidspreker. Sluit het hieronder genoemde programma; de installatie gaat vanzelf verder zodra de poort vrij is.</translation>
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Luidspreker aan het netwerk toevoegen</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Installatieprogramma voor Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi-Fi&lt;sup&gt;®&lt;/sup&gt;</translation>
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
        <translation>Verbinding maken met uw netwerk. Dit kan tot 2 minuten duren. Even geduld…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Verbinding annuleren...</translation>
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
        <translation>Overig...</translation>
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
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>De update van het Tavrin Air-systeem is mislukt. Controleer uw netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>De update van het Tavrin Air-systeem is mislukt. U kunt uw systeem blijven gebruiken zonder de software bij te werken, of u kunt de update opnieuw uitvoeren. Neem contact op met de productondersteuning van Halvex als het probleem zich blijft voordoen.</translation>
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
        <translation>De update van het Tavrin Air-systeem is mislukt. Controleer de USB-verbinding tussen het Tavrin Air-systeem en uw computer en voer de update opnieuw uit. Neem contact op met de productondersteuning van Halvex als het probleem zich blijft voordoen.</translation>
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
        <translation>OS:</translation>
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
        <translation>Niet verbonden met Wi-Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-adres:</translation>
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
        <translation>Hele seconden van 1 tot 99. Druk op Enter om toe te passen; al het andere wordt genegeerd.</translation>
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
        <translation>Uw Tavrin Air-systeem is al up-to-date. U kunt uw systeem nu gebruiken of nog een luidspreker aan het netwerk toevoegen.</translation>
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
        <translation>De software van uw Tavrin Air-systeem wordt bijgewerkt</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Dit kan tot 5 minuten duren. Koppel het Tavrin Air-systeem niet los van uw computer of van de stroom.</translation>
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
        <translation>Het Tavrin Air-systeem is bijgewerkt. U kunt uw systeem nu gebruiken of nog een luidspreker instellen.</translation>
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
        <translation>De update van het Tavrin Air-systeem is mislukt. U kunt uw systeem blijven gebruiken zonder de software bij te werken, of u kunt de update opnieuw uitvoeren. Neem contact op met de productondersteuning van Halvex als het probleem zich blijft voordoen.</translation>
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
