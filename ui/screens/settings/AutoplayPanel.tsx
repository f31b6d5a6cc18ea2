import { setAutoplayNext, useAutoplayNext } from '../../library/autoplay-next';
import { SettingsPanel } from './SettingsPanel';

export function AutoplayPanel() {
  const on = useAutoplayNext();
  return (
    <SettingsPanel
      headingId="autoplay-heading"
      title="Pemutaran"
      explanation="Saat video selesai, episode berikutnya dibuka setelah hitungan 5 detik. Pemutar dari situs lain tidak memberi tahu kapan selesai."
    >
      <label className="settings-toggle">
        <input type="checkbox" checked={on} onChange={(event) => setAutoplayNext(event.currentTarget.checked)} />
        Putar otomatis episode berikutnya
      </label>
    </SettingsPanel>
  );
}
