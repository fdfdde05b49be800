<?xml version="1.0" encoding="UTF-8"?>
<!-- The build draws these pictures from the game's own pieces. Levels refer to tiles by number: only ever append. -->
<tileset version="1.8" name="pieces" tilewidth="170" tileheight="170" tilecount="83" columns="0" objectalignment="topleft">
 <tile id="0">
  <properties><property name="Type" value="Random"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Random.png"/>
 </tile>
 <tile id="1">
  <properties><property name="Type" value="FishRed"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/FishRed.png"/>
 </tile>
 <tile id="2">
  <properties><property name="Type" value="FishGreen"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/FishGreen.png"/>
 </tile>
 <tile id="3">
  <properties><property name="Type" value="FishBlue"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/FishBlue.png"/>
 </tile>
 <tile id="4">
  <properties><property name="Type" value="FishYellow"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/FishYellow.png"/>
 </tile>
 <tile id="5">
  <properties><property name="Type" value="FishPurple"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/FishPurple.png"/>
 </tile>
 <tile id="6">
  <properties><property name="Type" value="FishWhite"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/FishWhite.png"/>
 </tile>
 <tile id="7">
  <properties><property name="Type" value="SadFish"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SadFish.png"/>
 </tile>
 <tile id="8">
  <properties><property name="Type" value="ColorfulFish"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/ColorfulFish.png"/>
 </tile>
 <tile id="9">
  <properties><property name="Type" value="Hedgehog_0"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Hedgehog_0.png"/>
 </tile>
 <tile id="10">
  <properties><property name="Type" value="Hedgehog_1"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Hedgehog_1.png"/>
 </tile>
 <tile id="11">
  <properties><property name="Type" value="Hedgehog_2"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Hedgehog_2.png"/>
 </tile>
 <tile id="12">
  <properties><property name="Type" value="Shark"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Shark.png"/>
 </tile>
 <tile id="13">
  <properties><property name="Type" value="IceBlock_5"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/IceBlock_5.png"/>
 </tile>
 <tile id="14">
  <properties><property name="Type" value="IceBlock_4"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/IceBlock_4.png"/>
 </tile>
 <tile id="15">
  <properties><property name="Type" value="IceBlock_3"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/IceBlock_3.png"/>
 </tile>
 <tile id="16">
  <properties><property name="Type" value="IceBlock_2"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/IceBlock_2.png"/>
 </tile>
 <tile id="17">
  <properties><property name="Type" value="IceBlock_1"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/IceBlock_1.png"/>
 </tile>
 <tile id="18">
  <properties><property name="Type" value="IceBlock_0"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/IceBlock_0.png"/>
 </tile>
 <tile id="19">
  <properties><property name="Type" value="SnowBlock"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SnowBlock.png"/>
 </tile>
 <tile id="20">
  <properties><property name="Type" value="HermitCrab_0"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/HermitCrab_0.png"/>
 </tile>
 <tile id="21">
  <properties><property name="Type" value="HermitCrab_1"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/HermitCrab_1.png"/>
 </tile>
 <tile id="22">
  <properties><property name="Type" value="HermitCrab_2"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/HermitCrab_2.png"/>
 </tile>
 <tile id="23">
  <properties><property name="Type" value="ElectricEel"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/ElectricEel.png"/>
 </tile>
 <tile id="24">
  <properties><property name="Type" value="ElectricEelHouse"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/ElectricEelHouse.png"/>
 </tile>
 <tile id="25">
  <properties><property name="Type" value="Shell"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Shell.png"/>
 </tile>
 <tile id="26">
  <properties><property name="Type" value="CoralSeed"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/CoralSeed.png"/>
 </tile>
 <tile id="27">
  <properties><property name="Type" value="Coral"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Coral.png"/>
 </tile>
 <tile id="28">
  <properties><property name="Type" value="TortoiseEgg_0"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/TortoiseEgg_0.png"/>
 </tile>
 <tile id="29">
  <properties><property name="Type" value="TortoiseEgg_1"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/TortoiseEgg_1.png"/>
 </tile>
 <tile id="30">
  <properties><property name="Type" value="Numismatics"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Numismatics.png"/>
 </tile>
 <tile id="31">
  <properties><property name="Type" value="Snail"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Snail.png"/>
 </tile>
 <tile id="32">
  <properties><property name="Type" value="SnailWay"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SnailWay.png"/>
 </tile>
 <tile id="33">
  <properties><property name="Type" value="SnailWayBegin"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SnailWayBegin.png"/>
 </tile>
 <tile id="34">
  <properties><property name="Type" value="SnailWayEnd"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SnailWayEnd.png"/>
 </tile>
 <tile id="35">
  <properties><property name="Type" value="SeaGrass"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SeaGrass.png"/>
 </tile>
 <tile id="36">
  <properties><property name="Type" value="SeaGrassStackUp"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SeaGrassStackUp.png"/>
 </tile>
 <tile id="37">
  <properties><property name="Type" value="SeaGrassStackRight"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SeaGrassStackRight.png"/>
 </tile>
 <tile id="38">
  <properties><property name="Type" value="SeaGrassStackDown"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SeaGrassStackDown.png"/>
 </tile>
 <tile id="39">
  <properties><property name="Type" value="SeaGrassStackLeft"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/SeaGrassStackLeft.png"/>
 </tile>
 <tile id="40">
  <properties><property name="Type" value="FireStack"/></properties>
  <image width="170" height="170" source="../../build/release/tiles/FireStack.png"/>
 </tile>
 <tile id="41">
  <properties><property name="Type" value="Butterfly"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Butterfly.png"/>
 </tile>
 <tile id="42">
  <properties><property name="Type" value="BlackPearl"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/BlackPearl.png"/>
 </tile>
 <tile id="43">
  <properties><property name="Type" value="BlackPearlCollector"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/BlackPearlCollector.png"/>
 </tile>
 <tile id="44">
  <properties><property name="Type" value="Venom"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Venom.png"/>
 </tile>
 <tile id="45">
  <properties><property name="Type" value="Octopus"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Octopus.png"/>
 </tile>
 <tile id="46">
  <properties><property name="Type" value="Conveyor_Up"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Conveyor_Up.png"/>
 </tile>
 <tile id="47">
  <properties><property name="Type" value="Conveyor_Right"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Conveyor_Right.png"/>
 </tile>
 <tile id="48">
  <properties><property name="Type" value="Conveyor_Down"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Conveyor_Down.png"/>
 </tile>
 <tile id="49">
  <properties><property name="Type" value="Conveyor_Left"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Conveyor_Left.png"/>
 </tile>
 <tile id="50">
  <properties><property name="Type" value="ConveyorEnd_Up"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/ConveyorEnd_Up.png"/>
 </tile>
 <tile id="51">
  <properties><property name="Type" value="ConveyorEnd_Right"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/ConveyorEnd_Right.png"/>
 </tile>
 <tile id="52">
  <properties><property name="Type" value="ConveyorEnd_Down"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/ConveyorEnd_Down.png"/>
 </tile>
 <tile id="53">
  <properties><property name="Type" value="ConveyorEnd_Left"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/ConveyorEnd_Left.png"/>
 </tile>
 <tile id="54">
  <properties><property name="Type" value="DoorClose"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/DoorClose.png"/>
 </tile>
 <tile id="55">
  <properties><property name="Type" value="DoorOpen"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/DoorOpen.png"/>
 </tile>
 <tile id="56">
  <properties><property name="Type" value="Jellyfish"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Jellyfish.png"/>
 </tile>
 <tile id="57">
  <properties><property name="Type" value="JellyfishPink"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/JellyfishPink.png"/>
 </tile>
 <tile id="58">
  <properties><property name="Type" value="JellyfishColor"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/JellyfishColor.png"/>
 </tile>
 <tile id="59">
  <properties><property name="Type" value="Line_Top"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Line_Top.png"/>
 </tile>
 <tile id="60">
  <properties><property name="Type" value="Line_Right"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Line_Right.png"/>
 </tile>
 <tile id="61">
  <properties><property name="Type" value="Line_Bottom"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Line_Bottom.png"/>
 </tile>
 <tile id="62">
  <properties><property name="Type" value="Line_Left"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Line_Left.png"/>
 </tile>
 <tile id="63">
  <properties><property name="Type" value="BlackPearlCreator"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/BlackPearlCreator.png"/>
 </tile>
 <tile id="64">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="1"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In1.png"/>
 </tile>
 <tile id="65">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="1"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out1.png"/>
 </tile>
 <tile id="66">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="2"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In2.png"/>
 </tile>
 <tile id="67">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="2"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out2.png"/>
 </tile>
 <tile id="68">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="3"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In3.png"/>
 </tile>
 <tile id="69">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="3"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out3.png"/>
 </tile>
 <tile id="70">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="4"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In4.png"/>
 </tile>
 <tile id="71">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="4"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out4.png"/>
 </tile>
 <tile id="72">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="5"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In5.png"/>
 </tile>
 <tile id="73">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="5"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out5.png"/>
 </tile>
 <tile id="74">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="6"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In6.png"/>
 </tile>
 <tile id="75">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="6"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out6.png"/>
 </tile>
 <tile id="76">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="7"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In7.png"/>
 </tile>
 <tile id="77">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="7"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out7.png"/>
 </tile>
 <tile id="78">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="8"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In8.png"/>
 </tile>
 <tile id="79">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="8"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out8.png"/>
 </tile>
 <tile id="80">
  <properties><property name="Type" value="Channel_In"/><property name="Group" value="9"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_In9.png"/>
 </tile>
 <tile id="81">
  <properties><property name="Type" value="Channel_Out"/><property name="Group" value="9"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Channel_Out9.png"/>
 </tile>
 <tile id="82">
  <properties><property name="Type" value="Backing"/></properties>
  <image width="85" height="85" source="../../build/release/tiles/Backing.png"/>
 </tile>
</tileset>
