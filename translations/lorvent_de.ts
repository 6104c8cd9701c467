<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation>der Durchlauf wurde angehalten</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>ein Dienst hat den Durchlauf abgelehnt</translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation>ein Sprachcode wurde abgelehnt</translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation>Container-Informationen können nicht gelesen werden: Die FFmpeg-Bibliotheken fehlen (%1).</translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation>Container-Informationen können nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failure&apos;s headline, then its cause, on one line.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 lies beside the movie</source>
        <translation>%1 liegt bereits neben dem Film</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>der Durchlauf wurde angehalten</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation>%1 hatte %2</translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation>die Sitzung konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation>der Dienst hat die Sitzung abgelehnt</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>ein Dienst hat den Durchlauf abgelehnt</translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation>der Durchlauf wurde beendet</translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation>%1 wurde bereits geliefert</translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation>der Dienst lieferte schon früher im Durchlauf nicht mehr: %1</translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation>lieferte %1 (nicht gespeichert)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation>
            <numerusform>%n Millisekunde</numerusform>
            <numerusform>%n Millisekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation>Der Host konnte nicht aufgelöst werden: %1.</translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation>Die Verbindung wurde von %1 abgelehnt.</translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation>Innerhalb von %2 konnte keine Verbindung zu %1 hergestellt werden.</translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation>Der Server hat nicht innerhalb von %1 geantwortet.</translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation>Der Server hat die Übertragung seiner Antwort für %1 unterbrochen.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation>Der Server hat seine Antwort nicht innerhalb von %1 abgeschlossen.</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation>Der Dienst hat den API-Schlüssel, den Benutzernamen oder das Passwort abgelehnt</translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation>Der Dienst hat den API-Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation>Der Dienst hat auch nach einer Wartezeit noch zu viele Anfragen in Folge abgelehnt</translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation>mit dem Status %1</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation>%1, eine Webseite statt der Antwort des Dienstes</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Der Server antwortete %1.</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <extracomment>A refusal&apos;s meaning, then what the server answered.</extracomment>
        <translation>%1 (%2).</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason, in English.</extracomment>
        <translation>Der Inhalt des Ordners „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>GestdownClient</name>
    <message>
        <source>Gestdown was still refreshing after Lorvent waited %1 seconds for it in this run</source>
        <translation>Gestdown war noch mit der Aktualisierung beschäftigt, obwohl Lorvent in diesem Durchlauf bereits %1 Sekunden darauf gewartet hatte</translation>
    </message>
    <message>
        <source>Gestdown refused too many requests</source>
        <translation>Gestdown hat zu viele Anfragen abgelehnt</translation>
    </message>
    <message>
        <source>Gestdown no longer has the subtitle</source>
        <translation>Gestdown hat den Untertitel nicht mehr</translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation>nur Serienfolgen</translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation>der Name nennt keine Staffel</translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation>der Name nennt keine Serie</translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation>der Name der Serie hat weniger als %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than the limit of %1 bytes</source>
        <translation>Die Antwort überschreitet die Grenze von %1 Byte</translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation>OpenSubtitles hat statt Untertiteln Werbung für seine kostenpflichtige Mitgliedschaft geliefert; Lorvent hat sie nicht gespeichert.
opensubtitles.org liefert Untertitel nur noch an zahlende Mitglieder. Lorvent kann stattdessen opensubtitles.com mit einem kostenlosen API-Schlüssel verwenden.</translation>
    </message>
    <message>
        <source>an advertisement for the paid membership of OpenSubtitles instead of the subtitle</source>
        <extracomment>Follows &quot;served&quot;.</extracomment>
        <translation>Werbung für die kostenpflichtige Mitgliedschaft bei OpenSubtitles statt des Untertitels</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>it is in none of the folders where the program looks for it (%1)</source>
        <translation>es befindet sich in keinem der Ordner, in denen das Programm danach sucht (%1)</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Das Modul %1 kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>MovieKeys</name>
    <message>
        <source>The movie file could not be read.</source>
        <translation>Die Filmdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The movie&apos;s name tells no title to search by.</source>
        <translation>Der Name des Films nennt keinen Titel, nach dem gesucht werden kann.</translation>
    </message>
</context>
<context>
    <name>MovieOutcome</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MovieReport</name>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation>nicht abgefragt (war schon früher im Durchlauf nicht erreichbar): %1</translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation>nicht abgefragt (%1)</translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation>keine Antwort (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation>%1; übereinstimmend: %2; abweichend: %3</translation>
    </message>
</context>
<context>
    <name>NapiprojektClient</name>
    <message>
        <source>Napiprojekt refused too many requests</source>
        <translation>Napiprojekt hat zu viele Anfragen abgelehnt</translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation>nur polnische Untertitel</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation>ein Ergebnis (%1)</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>übergangen: %1</translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation>von %1 auf %2 Bilder pro Sekunde umgerechnet</translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation>Zeichenkodierung nicht erkannt: unverändert gespeichert</translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation>bereits UTF-8</translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation>von %1 nach UTF-8 umgewandelt</translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation>zusätzlich erzwungene Untertitel (nur fremdsprachige Stellen) gespeichert</translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation>über den Namen gefunden und geliefert: %1</translation>
    </message>
    <message>
        <source>served</source>
        <translation>geliefert</translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation>%1 maschinell oder per KI erstellt</translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation>%1 nur für fremdsprachige Stellen</translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation>kein Untertitel</translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation>kein Untertitel (übergangen: %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>RestClient</name>
    <message>
        <source>The download link expired twice</source>
        <translation>Der Download-Link ist zweimal abgelaufen</translation>
    </message>
    <message>
        <source>The file server could not serve the subtitle</source>
        <translation>Der Dateiserver konnte den Untertitel nicht liefern</translation>
    </message>
</context>
<context>
    <name>RestErrors</name>
    <message>
        <source>The download limit is reached</source>
        <translation>Das Download-Limit ist erreicht</translation>
    </message>
</context>
<context>
    <name>RestPacing</name>
    <message>
        <source>The service asks to wait %1 seconds before the next request, longer than Lorvent waits</source>
        <translation>Der Dienst verlangt vor der nächsten Anfrage eine Wartezeit von %1 Sekunden; so lange wartet Lorvent nicht</translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation>Das Download-Limit von %1 ist erreicht.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation>Das Download-Limit von %1 ist erreicht; es wird am %2 erneuert.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation>Das Download-Limit von %1 ist erreicht; es wird in %2 erneuert.</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 wird in diesem Durchlauf nicht mehr abgefragt.</translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation>Für %1 wurde kein Passwort angegeben.</translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation>in den Diensteinstellungen deaktiviert</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>TV episodes by show, season and episode, English and more; no account or key.</source>
        <translation>Serienfolgen nach Serie, Staffel und Folge, auf Englisch und in weiteren Sprachen; ohne Konto oder Schlüssel.</translation>
    </message>
    <message>
        <source>Ask &amp;Gestdown</source>
        <translation>&amp;Gestdown abfragen</translation>
    </message>
    <message>
        <source>Polish subtitles by the movie&apos;s own hash; no account or key.</source>
        <translation>Polnische Untertitel über einen eigenen Hash des Films; ohne Konto oder Schlüssel.</translation>
    </message>
    <message>
        <source>Ask &amp;Napiprojekt</source>
        <translation>&amp;Napiprojekt abfragen</translation>
    </message>
    <message>
        <source>%1 accepts the API key.
Without an account it allows %2 downloads a day from your address; for more, enter the username and password of a free account.</source>
        <extracomment>%1 is the service&apos;s name, %2 a number of downloads</extracomment>
        <translation>%1 akzeptiert den API-Schlüssel.
Ohne Konto sind %2 Downloads pro Tag von Ihrer IP-Adresse aus möglich; für mehr geben Sie den Benutzernamen und das Passwort eines kostenlosen Kontos ein.</translation>
    </message>
    <message>
        <source>%1 accepts the account %2.</source>
        <translation>%1 akzeptiert das Konto %2.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash, and by its name over REST.</source>
        <translation>Untertitel über den Hash des Films und, über REST, auch über seinen Namen.</translation>
    </message>
    <message>
        <source>OpenSubtitles &amp;protocol:</source>
        <translation>OpenSubtitles-&amp;Protokoll:</translation>
    </message>
    <message>
        <source>XML-RPC (opensubtitles.org)</source>
        <translation>XML-RPC (opensubtitles.org)</translation>
    </message>
    <message>
        <source>REST (opensubtitles.com)</source>
        <translation>REST (opensubtitles.com)</translation>
    </message>
    <message>
        <source>&amp;API key:</source>
        <translation>API-&amp;Schlüssel:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>none: the API key alone</source>
        <translation>keiner: nur mit dem API-Schlüssel</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Make a free API key on the &lt;a&gt;API consumers page of opensubtitles.com&lt;/a&gt;;&lt;br&gt;paste it here (Ctrl+V) to use REST.</source>
        <translation>Erstellen Sie auf der &lt;a&gt;API-Consumers-Seite von opensubtitles.com&lt;/a&gt; einen kostenlosen API-Schlüssel;&lt;br&gt;fügen Sie ihn hier ein (Ctrl+V), um REST zu verwenden.</translation>
    </message>
    <message>
        <source>%1 over REST needs your API key.</source>
        <translation>%1 über REST benötigt Ihren API-Schlüssel.</translation>
    </message>
    <message>
        <source>Enter your %1 API key to check it.</source>
        <translation>Geben Sie Ihren %1-API-Schlüssel ein, um ihn zu prüfen.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash; no account or key.</source>
        <translation>Untertitel über den Hash des Films; ohne Konto oder Schlüssel.</translation>
    </message>
    <message>
        <source>Ask &amp;SubDB</source>
        <translation>&amp;SubDB abfragen</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s name, in many languages; needs a free API key.</source>
        <translation>Untertitel über den Namen des Films, in vielen Sprachen; benötigt einen kostenlosen API-Schlüssel.</translation>
    </message>
    <message>
        <source>SubDL API ke&amp;y:</source>
        <translation>SubDL-API-&amp;Schlüssel:</translation>
    </message>
    <message>
        <source>none: SubDL is not asked</source>
        <translation>keiner: SubDL wird nicht abgefragt</translation>
    </message>
    <message>
        <source>&lt;a&gt;Make a free SubDL API key&lt;/a&gt; (searched by name only)</source>
        <translation>&lt;a&gt;Kostenlosen SubDL-API-Schlüssel erstellen&lt;/a&gt; (Suche nur über den Namen)</translation>
    </message>
    <message>
        <source>%1 accepts the API key.</source>
        <translation>%1 akzeptiert den API-Schlüssel.</translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation>Anmeldung bei %1 nicht möglich!</translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation>Untertitel von %1 kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation>Fehler beim Abrufen der Antwort von %1!</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A failure&apos;s headline, then its cause on the next line.</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 wird in diesem Durchlauf nicht mehr abgefragt.</translation>
    </message>
</context>
<context>
    <name>SubDLClient</name>
    <message>
        <source>SubDL refused too many requests</source>
        <translation>SubDL hat zu viele Anfragen abgelehnt</translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation>Untertitelspur %2 (%1) ist im Film enthalten</translation>
    </message>
</context>
<context>
    <name>Waits</name>
    <message>
        <source>nothing found on %1; asked again after %2</source>
        <extracomment>Both are a date and a time, such as 2026-12-14 21:05.</extracomment>
        <translation>am %1 nichts gefunden; erneute Abfrage nach %2</translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation>Der Dienst antwortete mit dem Status „%1“.</translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation>
            <numerusform>%n von %1 Downloads übrig</numerusform>
            <numerusform>%n von %1 Downloads übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation>
            <numerusform>%n Download übrig</numerusform>
            <numerusform>%n Downloads übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation>
            <numerusform>%n Download übrig</numerusform>
            <numerusform>%n Downloads übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation>%1, Erneuerung am %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of the service, %2 the downloads it has left.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::MovieListModel</name>
    <message>
        <source>Movie file(s)</source>
        <extracomment>The column headers: the movies, and the subtitles found for each.</extracomment>
        <translation>Filmdatei(en)</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation>Ein Passwort ist im Schlüsselbund des Systems gespeichert.</translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation>Ein Passwort wird nur für diese Sitzung aufbewahrt, bis Lorvent beendet wird.</translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation>%1 hat das Passwort aus dem Schlüsselbund des Systems abgelehnt; es wird bei der nächsten Anmeldung erneut abgefragt.</translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation>Es ist kein Passwort gespeichert.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>%1 prüfen</translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation>Passwort &amp;vergessen</translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation>im Schlüsselbund des Systems gespeichert</translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation>bis zum Beenden von Lorvent aufbewahrt: kein Schlüsselbund aktiv</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation>Schlüssel fehlt</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation>Schlüssel am %1 abgelehnt</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation>Diese Dienste ab jetzt abfragen; sie benötigen weder Schlüssel noch Konto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation>
            <numerusform>%1 hat nicht geantwortet: nicht erreichbar oder eingestellt.</numerusform>
            <numerusform>%1 haben nicht geantwortet: nicht erreichbar oder eingestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>%1-Schlüssel</translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation>Untertiteldateien</translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation>&amp;Sprache in die Namen der Untertitel aufnehmen</translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation>Heat.en.srt statt Heat.srt, das jeder Mediaplayer liest: Ein Film behält je Sprache einen Untertitel, und erzwungene Untertitel (nur fremdsprachige Stellen) werden als Heat.en.forced.srt gespeichert.</translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation>Untertitel als UTF-&amp;8 speichern</translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation>Wandelt Untertitel in einer älteren Codepage wie Windows-1250 um, damit jeder Player alle Zeichen richtig anzeigt.</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation>egal</translation>
    </message>
    <message>
        <source>prefer</source>
        <translation>bevorzugen</translation>
    </message>
    <message>
        <source>avoid</source>
        <translation>vermeiden</translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation>&amp;Maschinell oder per KI erstellte Untertitel zulassen</translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation>Untertitel, die laut Dienst maschinell oder per KI übersetzt wurden, werden übergangen, sofern dies nicht aktiviert ist.</translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation>Nicht zum Film &amp;passende Untertitel übergehen</translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation>Ein über den Namen statt über den Hash des Films gefundener Untertitel wird nicht gespeichert, wenn er mehr als eine Minute (oder 2 % der Filmlänge) nach dem Film endet oder schon vor 60 % des Films endet: Dann wird das nächste Ergebnis versucht.</translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation>Untertitel in die &amp;Bildrate des Films umrechnen</translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation>Ein über den Namen gefundener Untertitel, der für eine andere Bildrate als die des Films getimt ist, wird von dem Dienst umgerechnet, der das kann (OpenSubtitles über REST), und bei den anderen übergangen.</translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation>Untertitel für &amp;Hörgeschädigte:</translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation>Lorvent – Sprache</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Erste Sprache:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Zweite Sprache:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation>Sprachcodes</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Sprachcodes müssen 3 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation>Erste und zweite Sprache sollten sich unterscheiden!</translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation>Die Spracheinstellungen konnten nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation>%1

Den Dialog „Dienste“ öffnen?</translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation>Filme hinzufügen</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation>Alle Untertitel in dieser Sprache bzw. diesen Sprachen holen</translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation>Untertitel herunterladen</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation>Tipp: Filmdateien und Ordner per Drag &amp; Drop hinzufügen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Sprachcode</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Sprachcodes müssen 3 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation>„%1“ kann nicht hinzugefügt werden: Auf dem Datenträger gibt es keine Datei mit dem Namen, den der Dateidialog geliefert hat. Der Dialog kann keine Namen in einer anderen Kodierung als der des Systems zurückgeben; fügen Sie stattdessen den Ordner hinzu, der die Datei enthält</translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation>Filmordner auswählen</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation>„%1“ kann nicht hinzugefügt werden: Auf dem Datenträger gibt es keinen Ordner mit dem Namen, den der Ordnerdialog geliefert hat</translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation>Möchten Sie wirklich anhalten?</translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation>Untertitel herunterladen von:</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation>Lorvent – Dienste</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation>Auch nach dem &amp;Namen suchen, wenn der Hash nichts findet</translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation>Filme mit vorhandenen Untertiteln ü&amp;berspringen</translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation>Vor erneuter &amp;Abfrage zu Filmen ohne Treffer warten</translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation>Ein Dienst, der für einen Film nichts gefunden hat, wird nach 1 Tag erneut abgefragt, dann nach 2, 4, 8, 16 und 32 Tagen und danach alle 32 Tage; das schont seine täglichen Limits.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation>Kein Schlüsselbund verfügbar: Das Passwort wird nur bis zum Beenden von Lorvent aufbewahrt.</translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation>Die Diensteinstellungen konnten nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>unbekannte Sprache „%1“</translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation>unbekannter Dienst „%1“</translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation>--hearing-impaired erwartet either, prefer oder avoid, nicht „%1“</translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation>--age erwartet eine Dauer wie 36h, 2w oder 1w2d, nicht „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ benötigt einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation>--quiet und --verbose schließen sich gegenseitig aus</translation>
    </message>
    <message>
        <source>Usage: lorvent-cli [OPTION]... PATH...
  or:  lorvent-cli [OPTION]...   (paths from a media manager&apos;s environment)
Fetch subtitles for movie files, and for the movies in folders and below them.

  -l, --language CODE         a wanted language; repeat it in order of preference
                                (ENG, hr, deu, pt-BR, ...; default: languages.ini)
  -s, --source NAME           ask only this source; repeatable
                                (%1)
  -a, --all                   install every subtitle found for a language
      --language-in-names     name files Movie.en.srt and fetch every language
      --no-language-in-names  name files Movie.srt
      --utf8, --no-utf8       save subtitles as UTF-8, or as they came
      --hearing-impaired either|prefer|avoid
                              how subtitles for the hearing impaired are chosen
      --allow-machine-translated  allow subtitles made by a machine or an AI
      --no-by-name            never search by the movie&apos;s name
      --fit, --no-fit         pass over subtitles found by name that end well
                                after the movie or before most of it, or do not
      --convert-frame-rate, --no-convert-frame-rate
                              convert subtitles found by name to the movie&apos;s
                                frame rate where the source can, else pass them
                                over; or take them as they come
      --force                 ask also for movies that have subtitles already
                                beside them or inside them
      --age DURATION          only movies changed within DURATION (36h, 2w, 1w2d)
      --dry-run               search only: download and write nothing
      --json                  write the results as JSON Lines
  -q, --quiet                 print nothing but errors
  -v, --verbose               print what each source said, on standard error
      --config DIR            read services.ini and languages.ini from DIR
      --ignore-history        ask again now about movies that found nothing lately
      --forget PATH...        remove what the history holds about these movies
      --help                  show this help and exit
      --version               show the version and exit

Options not given take their values from the settings the window saves.
Exit status: 0 every movie has a subtitle, 1 some movie has none, 2 usage error,
3 a source refused the run, 4 the configuration cannot be read or the HTTP
module cannot be loaded, 128+N stopped by signal N.

Without PATH, the paths come from radarr_moviefile_path, sonarr_episodefile_paths
or sonarr_episodefile_path; radarr_eventtype=Test or sonarr_eventtype=Test checks
the settings of the enabled sources.
See lorvent-cli(1) for more.
</source>
        <extracomment>The options&apos; names, the values they take (either, prefer, avoid), the file names and the media manager&apos;s variables stay as they are. %1 is the list of the sources&apos; names.</extracomment>
        <translation>Aufruf: lorvent-cli [OPTION]... PATH...
  oder: lorvent-cli [OPTION]...   (Pfade aus der Umgebung eines Medienmanagers)
Lädt Untertitel für Filmdateien und für die Filme in Ordnern und darunter.

  -l, --language CODE         eine gewünschte Sprache; in der Reihenfolge der
                                Vorliebe wiederholen (ENG, hr, deu, pt-BR, ...;
                                Standard: languages.ini)
  -s, --source NAME           nur diesen Dienst abfragen; wiederholbar
                                (%1)
  -a, --all                   alle gefundenen Untertitel einer Sprache speichern
      --language-in-names     Dateien als Movie.en.srt benennen und alle
                                Sprachen holen
      --no-language-in-names  Dateien als Movie.srt benennen
      --utf8, --no-utf8       Untertitel als UTF-8 oder unverändert speichern
      --hearing-impaired either|prefer|avoid
                              wie Untertitel für Hörgeschädigte gewählt werden
      --allow-machine-translated  maschinell oder per KI erstellte Untertitel
                                zulassen
      --no-by-name            nie nach dem Namen des Films suchen
      --fit, --no-fit         nach Namen gefundene Untertitel übergehen, die
                                deutlich nach dem Film oder vor dem Großteil
                                des Films enden, oder nicht
      --convert-frame-rate, --no-convert-frame-rate
                              nach Namen gefundene Untertitel in die Bildrate
                                des Films umrechnen, wo der Dienst das kann,
                                sonst übergehen; oder unverändert übernehmen
      --force                 auch Filme abfragen, neben oder in denen bereits
                                Untertitel liegen
      --age DURATION          nur Filme, die innerhalb von DURATION geändert
                                wurden (36h, 2w, 1w2d)
      --dry-run               nur suchen: nichts herunterladen oder schreiben
      --json                  die Ergebnisse als JSON Lines ausgeben
  -q, --quiet                 nichts außer Fehlern ausgeben
  -v, --verbose               ausgeben, was jeder Dienst gemeldet hat (auf der
                                Standardfehlerausgabe)
      --config DIR            services.ini und languages.ini aus DIR lesen
      --ignore-history        Filme, für die zuletzt nichts gefunden wurde,
                                jetzt erneut abfragen
      --forget PATH...        den Verlauf zu diesen Filmen löschen
      --help                  diese Hilfe anzeigen und beenden
      --version               die Version anzeigen und beenden

Nicht angegebene Optionen übernehmen ihre Werte aus den Einstellungen, die das
Fenster speichert.
Exit-Status: 0 jeder Film hat einen Untertitel, 1 mindestens ein Film hat
keinen, 2 Aufruffehler, 3 ein Dienst hat den Durchlauf abgelehnt, 4 die
Konfiguration kann nicht gelesen oder das HTTP-Modul nicht geladen werden,
128+N durch Signal N beendet.

Ohne PATH stammen die Pfade aus radarr_moviefile_path, sonarr_episodefile_paths
oder sonarr_episodefile_path; radarr_eventtype=Test oder sonarr_eventtype=Test
prüft die Einstellungen der aktivierten Dienste.
Mehr dazu in lorvent-cli(1).
</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation>„lorvent-cli --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation>%1 benötigt das Passwort des Kontos %2, aber es wurde keines angegeben: Speichern Sie es im Schlüsselbund (Dialog „Dienste“), setzen Sie die Umgebungsvariable %3 oder starten Sie das Programm in einem Terminal, um danach gefragt zu werden</translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation>Zugriff auf „%1“ nicht möglich: %2</translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation>--forget benötigt den PATH eines Films oder Ordners</translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation>kein Speicherort für den Verlauf (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation>kein PATH angegeben und kein Pfad eines Medienmanagers in der Umgebung</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Sprachcodes müssen 3 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation>%1 wird in diesem Durchlauf nicht mehr abgefragt: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation>%1 kann nicht gelesen werden: keine INI-Datei</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation>Konfigurationsordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation>Konfigurationsordner %1 kann nicht gelesen werden: kein Ordner</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation>
            <numerusform>%n Film: %1 gefunden, %2 ohne Treffer, %3 übersprungen, %4 fehlgeschlagen, %5 nicht abgefragt</numerusform>
            <numerusform>%n Filme: %1 gefunden, %2 ohne Treffer, %3 übersprungen, %4 fehlgeschlagen, %5 nicht abgefragt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation>
            <numerusform>%n Film: %1 gefunden, %2 ohne Treffer, %3 übersprungen, %4 fehlgeschlagen, %5 nicht abgefragt</numerusform>
            <numerusform>%n Filme: %1 gefunden, %2 ohne Treffer, %3 übersprungen, %4 fehlgeschlagen, %5 nicht abgefragt</numerusform>
        </translation>
    </message>
</context>
</TS>
