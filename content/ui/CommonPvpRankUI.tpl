{
 "name": "CommonPvpRankUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg",
       "width": 1400,
       "height": 760
      }
     ]
    },
    {
     "name": "TitleLabel",
     "position": [
      0,
      340,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 400,
       "height": 44
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      650,
      340,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonClose",
       "width": 70,
       "height": 70
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "BlueSprite",
     "position": [
      0,
      280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "TitleBar",
       "width": 1348,
       "height": 50
      }
     ],
     "children": [
      {
       "name": "Label4",
       "position": [
        -560,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Rank",
         "width": 120,
         "height": 36
        }
       ]
      },
      {
       "name": "Label3",
       "position": [
        340,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Wins",
         "width": 120,
         "height": 36
        }
       ]
      },
      {
       "name": "Label6",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Damage",
         "width": 120,
         "height": 36
        }
       ]
      },
      {
       "name": "Label7",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Score",
         "width": 120,
         "height": 36
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NewScrollView",
   "position": [
    0,
    -20,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 61,
     "clipping": "SoftClip",
     "clipCenter": [
      -5,
      -46
     ],
     "clipSize": [
      1348,
      636
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Vertical"
    }
   ],
   "children": [
    {
     "name": "Grid",
     "position": [
      0,
      230,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Vertical",
       "cellHeight": 100,
       "cellWidth": 1348,
       "sorting": "None"
      }
     ]
    },
    {
     "name": "Widget",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RankingContainer",
       "position": [
        -560,
        0,
        0
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 36
          }
         ]
        },
        {
         "name": "One",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "Arena_Rank1Bg",
           "width": 60,
           "height": 60
          }
         ]
        }
       ]
      },
      {
       "name": "PlayerHead",
       "position": [
        -420,
        0,
        0
       ],
       "children": [
        {
         "name": "Head",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "HeadIcon_1",
           "width": 80,
           "height": 80
          }
         ]
        }
       ]
      },
      {
       "name": "PlayerName",
       "position": [
        -220,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 240,
         "height": 36
        }
       ]
      },
      {
       "name": "AreaLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 36
        }
       ]
      },
      {
       "name": "FenLabel",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 36
        }
       ]
      },
      {
       "name": "WinsLabel",
       "position": [
        340,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 36
        }
       ]
      },
      {
       "name": "ExamineButton",
       "position": [
        500,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Team",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "SignSprite",
       "position": [
        380,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ArenaGrade1",
         "width": 60,
         "height": 60
        }
       ],
       "children": [
        {
         "name": "NumLabel",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 24
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SelfContainer1",
   "position": [
    0,
    -330,
    0
   ],
   "children": [
    {
     "name": "RankingLabel",
     "position": [
      -560,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 36
      }
     ]
    },
    {
     "name": "LevelLabel",
     "position": [
      -80,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "SignSprite",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ArenaGrade1",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "FenLabel",
     "position": [
      260,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 36
      }
     ]
    },
    {
     "name": "WinsLabel",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    }
   ]
  },
  {
   "name": "SelfContainer2",
   "position": [
    0,
    -330,
    0
   ],
   "children": [
    {
     "name": "RankingLabel",
     "position": [
      -560,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 36
      }
     ]
    },
    {
     "name": "LevelLabel",
     "position": [
      -80,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "SignSprite",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ArenaGrade1",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "FenLabel",
     "position": [
      260,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 36
      }
     ]
    },
    {
     "name": "WinsLabel",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    }
   ]
  },
  {
   "name": "SelfContainer3",
   "position": [
    0,
    -330,
    0
   ],
   "children": [
    {
     "name": "RankingLabel",
     "position": [
      -560,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 36
      }
     ]
    },
    {
     "name": "LevelLabel",
     "position": [
      -80,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "SignSprite",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ArenaGrade1",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "FenLabel",
     "position": [
      260,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 36
      }
     ]
    },
    {
     "name": "WinsLabel",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    }
   ]
  },
  {
   "name": "SelfContainer4",
   "position": [
    0,
    -330,
    0
   ],
   "children": [
    {
     "name": "RankingLabel",
     "position": [
      -560,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 36
      }
     ]
    },
    {
     "name": "LevelLabel",
     "position": [
      -80,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    },
    {
     "name": "SignSprite",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ArenaGrade1",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "FenLabel",
     "position": [
      260,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 36
      }
     ]
    },
    {
     "name": "WinsLabel",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 36
      }
     ]
    }
   ]
  },
  {
   "name": "ProxyPlayerPetContainer",
   "position": [
    77,
    0,
    0
   ],
   "children": [
    {
     "name": "CloseButton2",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 68
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg",
       "width": 500,
       "height": 160
      }
     ]
    },
    {
     "name": "PetContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "PetButton1",
       "position": [
        -200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "depth": 70,
         "atlas": "UI2Atlas",
         "spriteName": "JLJM_Icon_Bg2"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      },
      {
       "name": "PetButton2",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "depth": 70,
         "atlas": "UI2Atlas",
         "spriteName": "JLJM_Icon_Bg2"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      },
      {
       "name": "PetButton3",
       "position": [
        -40,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "depth": 70,
         "atlas": "UI2Atlas",
         "spriteName": "JLJM_Icon_Bg2"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      },
      {
       "name": "PetButton4",
       "position": [
        40,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "depth": 70,
         "atlas": "UI2Atlas",
         "spriteName": "JLJM_Icon_Bg2"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      },
      {
       "name": "PetButton5",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "depth": 70,
         "atlas": "UI2Atlas",
         "spriteName": "JLJM_Icon_Bg2"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      },
      {
       "name": "PetButton6",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "depth": 70,
         "atlas": "UI2Atlas",
         "spriteName": "JLJM_Icon_Bg2"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      230,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "depth": 71,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonClose"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  }
 ]
}
