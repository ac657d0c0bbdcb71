<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Quitter</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Autoriser cet utilisateur à utiliser l'enceinte</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Cet utilisateur ne peut pas ouvrir le port série de l'enceinte, et aucun assistant capable de l'y autoriser n'est installé sur cet ordinateur. Effectuez l'une des opérations suivantes dans un terminal, puis choisissez « Vérifier à nouveau ».</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Installez la règle d'accès de l'enceinte depuis le dossier des sources (sudo vous demande votre mot de passe), puis débranchez l'enceinte et rebranchez-la :</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Ou ajoutez cet utilisateur au groupe « dialout », puis fermez la session et rouvrez-la :</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>Le port série de l'enceinte refuse toujours cet utilisateur. Exécutez l'une des commandes ci-dessus, puis choisissez « Vérifier à nouveau ».</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Commande qui installe la règle d'accès</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Commande qui ajoute cet utilisateur au groupe dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Copier la commande qui installe la règle d'accès</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Copier la commande qui ajoute cet utilisateur au groupe dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>La commande a été copiée.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Pour vous connecter manuellement, saisissez ci-dessous vos paramètres réseau IP.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP :</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Attribution automatique d'IP</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Attribution statique d'IP</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>IP de passerelle :</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1 :</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Format non valide</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2 :</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Serveur proxy :</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Port proxy :</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Saisissez une adresse comme 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Saisissez un masque de sous-réseau comme 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Il s'agit de l'adresse du réseau lui-même</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Il s'agit de l'adresse de diffusion du réseau</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>La passerelle doit être dans le même sous-réseau</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>La passerelle ne peut pas être l'adresse de l'enceinte</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Saisissez un nom de serveur ou une adresse, sans http:// ni espaces</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Saisissez un port de 1 à 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Sera envoyé : attribution automatique d'IP (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Sera envoyé : IP %1, masque %2, passerelle %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Sera envoyé : IP %1, masque %2, passerelle %3, DNS %4, %5, sans proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Pour résoudre ce problème, déconnectez l'enceinte Halvex Tavrin Air de votre ordinateur, puis débranchez la Tavrin Air du secteur. Si une batterie est installée, retirez-la, puis remettez-la en place.
Quittez ensuite cette application, puis relancez-la. Suivez les instructions pour configurer votre enceinte. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Une erreur s'est produite</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Branchez l'alimentation</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Pour continuer, branchez l'enceinte sur le secteur à l'aide de l'adaptateur secteur fourni.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Aucune enceinte trouvée. Branchez l'enceinte en USB ou indiquez son port avec --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Plusieurs enceintes sont connectées. Choisissez-en une avec --serial ou --port :</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>L'enceinte ne répond pas. Débranchez-la, rebranchez-la et réessayez.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Impossible d'ouvrir le port %1 : %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Valeur non valide : %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Le réseau %1 est introuvable. Pour un réseau masqué, indiquez --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Connectée à %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>L'enceinte n'a pas pu rejoindre %1. Vérifiez le mot de passe.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Le logiciel de l'enceinte est à jour.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Le logiciel de l'enceinte a été mis à jour.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>La mise à jour a échoué. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Un mot de passe n'est jamais accepté sur la ligne de commande. Utilisez --passphrase-file FICHIER ou --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>En attente de l'enceinte suivante… (Ctrl+C pour arrêter)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Recherche d'une mise à jour…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Téléchargement de la mise à jour… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Installation de la mise à jour… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Paramètres envoyés ; sans attendre la connexion.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>L'enceinte n'est sur aucun réseau Wi-Fi et ne peut donc pas se mettre à jour. Configurez-la d'abord avec tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>Le réseau %1 demande un mot de passe. Indiquez-le avec --passphrase-file FICHIER ou --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>La raison n'est pas connue.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>Le port n'existe plus. Rebranchez l'enceinte.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Cet utilisateur ne peut pas utiliser le port. Installez la règle d'accès au port série avec l'application Configuration Wi-Fi de Tavrin Air, ou demandez de l'aide à votre administrateur.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Un autre programme utilise le port (%1). Fermez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Un fichier de verrou resté en place bloque le port. Redémarrez l'ordinateur ou demandez à votre administrateur de supprimer ce fichier.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>Le port appartient à un autre utilisateur de cet ordinateur. Débranchez l'enceinte puis rebranchez-la, ou demandez à l'autre utilisateur de se déconnecter.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>L'ordinateur n'a pas configuré le port série de l'enceinte. Demandez à votre administrateur de vérifier le pilote série USB.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Un autre pilote a pris en charge l'enceinte. Fermez les programmes susceptibles de l'utiliser, puis débranchez l'enceinte et rebranchez-la.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Un autre programme utilise le port. Fermez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>adresse MAC</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>ID produit</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>version du logiciel</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>version du protocole</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>batterie</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>mise à jour en cours</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>module audio</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>réseau</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>adresse IP</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>faible</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>normale</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>non</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>connectée</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>non connectée</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>prêt</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>non prêt</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>PUISSANCE</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>BARRES</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>CANAL</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>CHIFFREMENT</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>RÉSEAU</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Le fichier de mot de passe %1 n’est pas à vous seul : il appartient à un autre utilisateur, ou d’autres peuvent le lire. Rien n’a été envoyé. Rendez-le vôtre et privé (chmod 600 %1), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Utilisation : %1 [options] COMMANDE</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Configure les enceintes Tavrin Air branchées en USB, sans fenêtre.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>chaque enceinte trouvée, avec son identité et son état</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>les réseaux Wi-Fi que voit l'enceinte</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>connecter l'enceinte à un réseau Wi-Fi</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>mettre à jour le logiciel de l'enceinte</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Options de la commande %1 :</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Utilise l'enceinte sur %1, quelle que soit son identité USB (répétable).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Utilise l'enceinte portant ce numéro de série.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Écrit un seul document JSON sur la sortie standard.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Nombre de secondes à attendre le branchement d'une enceinte (10 par défaut).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>Le nom du réseau.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Le type de sécurité : none, wep, wpa ou wpa2 (par défaut : celui détecté).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>Le chiffrement : aes ou tkip (par défaut : celui détecté, sinon aes pour wpa2, tkip pour wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Lit le mot de passe ou la clé WEP dans %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Lit le mot de passe ou la clé WEP sur l'entrée standard.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>Le nouveau nom de l'enceinte ; {serial} et {n} sont remplacés.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Adresse IP statique (nécessite --mask et --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Masque de sous-réseau.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Adresse de la passerelle.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Premier serveur DNS.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Second serveur DNS.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Serveur proxy.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Nombre de secondes à attendre la connexion de l'enceinte au réseau (180 par défaut).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>N'attend pas que l'enceinte se connecte au réseau.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Configure une enceinte après l'autre jusqu'à Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Un mot de passe ou une clé n'est jamais accepté comme argument : utilisez --passphrase-file ou --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Codes de sortie :</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>erreur d'utilisation</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>aucune enceinte</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>l'enceinte ne répond pas ou a été perdue</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>échec de la connexion au réseau (délai dépassé, mot de passe erroné)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>échec de la mise à jour</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>saisie non valide</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>port inaccessible</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>interrompu (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>arrêté (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>NUMÉRO</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SECONDES</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TYPE_SÉCURITÉ</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>CHIFFREMENT</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MASQUE</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>HÔTE:PORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Indiquez une commande : %1, %2, %3 ou %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Commande inconnue : %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 attend un nombre de secondes.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 appartient à la commande %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>La commande %1 nécessite %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 accepte none, wep, wpa ou wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 accepte aes ou tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Indiquez soit %1, soit %2, mais pas les deux.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 et %4 nécessitent %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 nécessite %2 et %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 attend %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 prend chaque enceinte dès qu'elle est branchée ; retirez %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Option inconnue : %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Valeur manquante après %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Valeur inattendue après %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Pour en savoir plus, essayez « %1 --help ».</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Utilise le réseau Wi-Fi de cet ordinateur, avec la sécurité que l'enceinte voit pour lui.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Prend dans NetworkManager le mot de passe enregistré du réseau Wi-Fi de cet ordinateur. Ne le demande jamais.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Réseau de cet ordinateur</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Cet ordinateur est sur %1 en 5 GHz ; l'enceinte ne rejoint que les réseaux 2,4 GHz. Choisissez le nom du réseau 2,4 GHz de votre routeur.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 est un réseau masqué : choisissez Autre… et son nom sera déjà saisi.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>L'enceinte ne voit pas encore %1. Rapprochez l'enceinte du routeur ; la liste se renouvelle d'elle-même.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Utiliser le mot de passe de cet ordinateur</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Cet ordinateur n'a pas partagé le mot de passe ; saisissez-le.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager n'indique aucun réseau Wi-Fi pour cet ordinateur.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager a refusé de partager le mot de passe enregistré du réseau de cet ordinateur.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager ne détient aucun mot de passe enregistré pour le réseau de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Connecte à votre réseau Wi-Fi une enceinte Tavrin Air branchée en USB.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Utilise l'enceinte sur %1, quelle que soit son identité USB (répétable).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Option de développement :</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Journalise le trafic série (mots de passe masqués) dans ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Accepte deux adaptateurs USB-série comme enceintes.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Votre enceinte est maintenant configurée</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Vous pouvez maintenant débrancher le câble USB.&lt;/p&gt;
&lt;p&gt;Pour utiliser AirPlay :&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Connectez votre iPod touch, iPad ou iPhone au même réseau Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Lancez une app de musique sur votre appareil.&lt;/li&gt;
&lt;li&gt;Placez le curseur de volume de l'app de musique dans le tiers inférieur de l'échelle.&lt;/li&gt;
&lt;li&gt;Touchez l'icône AirPlay.&lt;/li&gt;
&lt;li&gt;Sélectionnez le système Tavrin Air dans la liste des enceintes.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Cliquez ici&lt;/a&gt; pour enregistrer votre produit.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Ajouter une autre enceinte</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Votre enceinte est maintenant configurée</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Vous pouvez maintenant débrancher le câble USB.&lt;/p&gt;
&lt;p&gt;Pour utiliser AirPlay :&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Connectez votre iPod touch, iPad ou iPhone au même réseau Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Lancez une app de musique sur votre appareil.&lt;/li&gt;
&lt;li&gt;Placez le curseur de volume de l'app de musique dans le tiers inférieur de l'échelle.&lt;/li&gt;
&lt;li&gt;Touchez l'icône AirPlay.&lt;/li&gt;
&lt;li&gt;Sélectionnez le système Tavrin Air dans la liste des enceintes.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Cliquez ici&lt;/a&gt; pour enregistrer votre produit.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Ajouter une autre enceinte</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Impossible de se connecter à votre réseau. Votre mot de passe est peut-être incorrect. Veuillez le saisir à nouveau et réessayer, ou essayez un autre réseau.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Ferme ce message. L’écran de configuration s’ouvre à nouveau pour que vous puissiez saisir de nouveau le mot de passe ou choisir un autre réseau.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Échec de l'installation de la règle d'accès.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Un problème est survenu lors de l'installation de la règle d'accès au port série de l'enceinte. Veuillez contacter le support produit Halvex.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Débranchez l'enceinte, puis rebranchez-la</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>La règle d'accès au port série de l'enceinte a bien été installée. Débranchez l'enceinte, rebranchez-la, puis relancez ce programme pour continuer.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Reconnecter plus tard</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Reconnecter maintenant</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>La règle d'accès au port série est installée</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Ce programme peut maintenant utiliser l'enceinte. Si l'enceinte est branchée et que la configuration ne la trouve pas, débranchez-la puis rebranchez-la.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Continuer</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Saisir le texte :</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Texte renvoyé :</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>L'enceinte est connectée au réseau.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>L'enceinte n'a pas pu se connecter au réseau.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>Le logiciel de l'enceinte a été mis à jour.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>Le logiciel de l'enceinte est déjà à jour.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Échec de la mise à jour du logiciel de l'enceinte.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Le contrat de licence de ce programme. Utilisez les touches fléchées et les touches de page pour le lire.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Revient au choix de la langue.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Accepte le contrat de licence et poursuit la configuration.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>fr_FR</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Installation de la règle d'accès au port série de l'enceinte en cours. Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>La règle d'accès au port série est déjà en cours d'installation.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Il manque sur cet ordinateur les outils nécessaires pour installer la règle d'accès au port série. Réinstallez l'application Configuration Wi‑Fi de Tavrin Air à partir de son paquet.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>La demande du mot de passe administrateur a été fermée ; la règle d'accès au port série n'a donc pas été installée.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Cet utilisateur n'est pas autorisé à installer la règle d'accès au port série. Adressez-vous à l'administrateur de l'ordinateur.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>La règle d'accès au port série n'a pas pu être installée.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nom de l'enceinte</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Saisissez le mot de passe réseau</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Saisissez ci-dessous les informations de votre réseau Wi‑Fi. Si vous possédez plusieurs Tavrin Air, choisissez un nom unique qui vous permettra d'identifier le système, par exemple « Enceinte Halvex du salon ».</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Type de sécurité</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Saisissez le nom du réseau Wi‑Fi</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Ces paramètres ne peuvent pas être envoyés : saisissez un nom de réseau, choisissez sa sécurité, puis cliquez à nouveau sur Se connecter.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Plusieurs connexions USB</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Plusieurs connexions USB ont été détectées. Vous ne pouvez configurer qu'un seul système Tavrin Air à la fois. Veuillez débrancher les autres systèmes Halvex.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Sélectionnez votre réseau et saisissez son mot de passe ci-dessous. Si vous possédez plusieurs Tavrin Air, choisissez un nom unique qui vous permettra d'identifier le système, par exemple « Enceinte Halvex du salon ».</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nom de l'enceinte</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Choisissez votre réseau Wi‑Fi</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Saisissez le mot de passe réseau</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Le mot de passe est trop long : 63 caractères au maximum (les lettres accentuées et non latines comptent double ou plus), ou exactement 64 chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Une clé WEP comporte 5 ou 13 caractères, ou 10 ou 26 chiffres hexadécimaux (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Le mot de passe contient un saut de ligne ou un autre caractère invisible. Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Le nom de ce réseau ne peut pas être renvoyé à l'enceinte exactement tel qu'il a été reçu ; l'enceinte ne peut donc pas s'y connecter d'ici. Veuillez choisir un autre réseau.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Ces paramètres ne peuvent pas être envoyés : saisissez un nom de réseau, choisissez sa sécurité, puis cliquez à nouveau sur Se connecter.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Utiliser le même réseau et mot de passe que %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Pour continuer, veuillez raccorder le système Tavrin Air à cet ordinateur à l'aide du câble USB fourni. Assurez-vous que le système Tavrin Air est branché sur le secteur. Si le câble USB est déjà branché, essayez de le débrancher puis de le rebrancher.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Connexion USB perdue</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>Connexion USB</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Pour continuer, veuillez raccorder le système Tavrin Air à cet ordinateur à l'aide du câble USB fourni. Assurez-vous que le système Tavrin Air est branché sur le secteur. Si le câble USB est déjà branché, essayez de le débrancher puis de le rebrancher.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Impossible d'ouvrir le port série de l'enceinte</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Un autre programme utilise le port série de l'enceinte. Fermez le programme indiqué ci-dessous ; la configuration reprendra d'elle-même dès que le port sera libre.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Un autre programme utilise le port série de l'enceinte, mais il est impossible de savoir lequel. Fermez les autres programmes qui peuvent utiliser le port, comme un terminal ou un outil de port série ; la configuration reprendra d'elle-même dès que le port sera libre.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Le port série de l'enceinte est bloqué par un fichier de verrou resté en place. Redémarrez l'ordinateur ou demandez à votre administrateur de supprimer ce fichier.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Le port série de l'enceinte appartient à un autre utilisateur de cet ordinateur. Débranchez l'enceinte puis rebranchez-la, ou demandez à l'autre utilisateur de se déconnecter.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>L'enceinte est branchée, mais l'ordinateur n'a pas configuré son port série. Débranchez l'enceinte puis rebranchez-la. Si cela ne suffit pas, demandez à votre administrateur de vérifier le pilote série USB de l'ordinateur.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>L'enceinte est branchée, mais un autre pilote l'a prise en charge. Fermez les programmes susceptibles de l'utiliser, puis débranchez l'enceinte et rebranchez-la.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Le port série de l'enceinte n'a pas pu être ouvert. Débranchez l'enceinte puis rebranchez-la.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Cet utilisateur ne peut pas utiliser le port série de l'enceinte. Débranchez l'enceinte et rebranchez-la. Si cela ne suffit pas, demandez à votre administrateur d'installer la règle d'accès de l'enceinte, ou ajoutez cet utilisateur au groupe « dialout » (sudo usermod -aG dialout $USER) et reconnectez-vous. La configuration reprend d'elle-même dès que le port s'ouvre.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Autoriser l'accès</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Ou installez la règle d'accès depuis le dossier des sources, puis débranchez l'enceinte et rebranchez-la :</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Commande qui installe la règle d'accès</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Ajouter votre enceinte au réseau</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Configuration Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; de Tavrin&lt;sup&gt;®&lt;/sup&gt; Air</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Ajouter votre enceinte au réseau</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Connexion à votre réseau en cours. Cette opération peut prendre jusqu'à 2 minutes. Veuillez patienter…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Annulation de la connexion…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Configuration terminée</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Obligatoire</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>ID produit :</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Configuration avancée</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Veuillez vérifier votre connexion réseau et réessayer.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Vous pouvez continuer à utiliser votre système sans mettre à jour le logiciel ou relancer la mise à jour. Si le problème persiste, contactez le support produit Halvex.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Verr. Maj activé</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Réseau :</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Informations sur l'ordinateur</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Veuillez vérifier la connexion USB entre le système Tavrin Air et votre ordinateur, puis relancer la mise à jour. Si le problème persiste, contactez le support produit Halvex.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Puissance du signal :</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Système d'exploitation :</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Mémoire totale (Mo) :</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Mémoire disponible (Mo) :</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Réseaux</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Nom, Numéro de canal, Puissance</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Non connecté au Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>Adresse MAC :</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Version du module audio :</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Niveau du signal (RSSI, dBm) :</translation>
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
        <translation>Quitter pendant la mise à jour de l'enceinte ?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>L'enceinte termine seule la mise à jour de son logiciel. Laissez-la branchée sur le secteur jusqu'à ce qu'elle ait redémarré. Si vous quittez maintenant, ce programme cesse de suivre la mise à jour et ne pourra pas vous dire comment elle s'est terminée.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Continuer le suivi</translation>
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
        <translation>Veuillez sélectionner votre langue.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Les langues dans lesquelles ce programme peut s'afficher. Choisissez-en une avec les touches fléchées, puis appuyez sur OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Affiche le programme de configuration dans la langue choisie et continue.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>Une enceinte Tavrin Air branchée en USB se connecte à un réseau ou met à jour son logiciel.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Adresse de l'enceinte : %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>L'enceinte est sur le même réseau que cet ordinateur.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>L'enceinte n'est pas sur le réseau de cet ordinateur : l'adresse de l'enceinte est %1, et cet ordinateur est sur %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Enceintes configurées lors de cette session</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Copier la liste</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>connectée</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>mise à jour</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>échec</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Délai d'attente du proxy Bramlet (secondes)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Délai d'attente du proxy Bramlet saisi :</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Sélecteur d'écran Velto</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Désactiver les dialogues</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Activer les dialogues</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Afficher les messages Velto</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Secondes entières de 1 à 99. Appuyez sur Entrée pour appliquer ; toute autre valeur est ignorée.</translation>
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
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Assistance</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Aucune mise à jour du logiciel nécessaire</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Votre système Tavrin Air est déjà à jour. Vous pouvez commencer à utiliser votre système ou ajouter une autre enceinte au réseau.</translation>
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
        <translation>Mise à jour du logiciel de votre système Tavrin Air</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Cette opération peut prendre jusqu'à 5 minutes. Ne déconnectez pas le système Tavrin Air de votre ordinateur ni du secteur.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Mise à jour du logiciel réussie</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Le système Tavrin Air a bien été mis à jour. Vous pouvez commencer à utiliser votre système ou configurer une autre enceinte.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Échec de la mise à jour du logiciel</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Vous pouvez continuer à utiliser votre système sans mettre à jour le logiciel ou relancer la mise à jour. Si le problème persiste, contactez le support produit Halvex.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Messages Velto</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Enregistrer les messages Velto</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Impossible d'enregistrer les messages dans %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Écrit les lignes affichées dans un fichier, mots de passe masqués.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Le fichier est un lien qui appartient à un autre utilisateur. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Vous devez mettre à jour l'application de configuration pour continuer. Veuillez vous rendre sur &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; pour télécharger la dernière version.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Mise à jour logicielle requise</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Recherche des réseaux sans fil…</translation>
    </message>
</context>
</TS>
