export function SettingsPage() {
  return <h1 className="page-title">Pengaturan</h1>;
}
