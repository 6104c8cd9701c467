<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failure&apos;s headline, then its cause, on one line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies beside the movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <extracomment>A refusal&apos;s meaning, then what the server answered.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovieOutcome</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovieReport</name>
    <message>
        <source>failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>served</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A failure&apos;s headline, then its cause on the next line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of the service, %2 the downloads it has left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::MovieListModel</name>
    <message>
        <source>Movie file(s)</source>
        <extracomment>The column headers: the movies, and the subtitles found for each.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prefer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
